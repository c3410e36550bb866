#pragma once

#include "content/courses/kit/stage_builder.h"

// The concert's own stage kinds.
namespace Stages {

/// Speakers beside a catwalk that light up, and then blow whoever is in front of them off it.
struct SpeakerBlasts {
    int count = 2;
    float rest = 1.6f;  ///< Seconds between a blast and the next warning.

    void Build(StageBuilder& stage) const;
};

/// Pairs of a level meter's bars, one rising as the other falls, with a stone after each pair.
struct Equaliser {
    int pairs = 1;
    float seconds = 1.5f;  ///< Of one rise or fall.

    void Build(StageBuilder& stage) const;
};

/// A flight of piano keys that sink and sound underfoot. The missing ones must be jumped.
struct PianoStairs {
    std::string_view keys = "oooo-oooo";  ///< 'o' for a key, '-' for a missing one.
    float rise = 0.22f;                   ///< From key to key: no more than the player steps up.

    void Build(StageBuilder& stage) const;
};

/// Has the stage's last pad hold a stand that opens the keyboard shop.
struct KeyboardStand {
    void Build(StageBuilder& stage) const;
};

}  // namespace Stages
