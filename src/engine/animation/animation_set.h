#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"

/// How far a bone is from the pose it was built in.
struct BonePose {
    Vec3 move{0};
    Vec3 turn{0};  ///< Euler degrees.
    Vec3 scale{1};
};

/// One entry for each of a set's bones, in their order.
using Pose = std::span<BonePose>;

/// A named moment of a clip, such as a footfall.
struct AnimationEvent {
    float phase = 0;  ///< In [0, 1).
    std::string name;
};

/// A motion written as a function of its phase, which runs from 0 to 1. The pose it is given is at rest.
struct AnimationClip {
    float seconds = 1;
    bool loops = true;  ///< Otherwise it holds its last pose.
    std::function<void(Pose pose, float phase)> sample;
    std::vector<AnimationEvent> events;
};

struct AnimationState {
    std::string name;
    std::vector<AnimationClip> clips;
    std::string variantParameter;  ///< The integer parameter that picks among several clips when the state is entered.
    std::string next;              ///< Where to go when a clip that does not loop ends; empty to stay.
};

/// Everything that one kind of figure can do. Its animators share it.
struct AnimationSet {
    /// Names of objects below the animator. A figure may lack some of them.
    std::vector<std::string> bones;
    /// An animator starts in the first.
    std::vector<AnimationState> states;
    /// No change of state is quicker than this, so that even an instant one does not make the figure pop.
    float shortestFadeSeconds = 0;
};
