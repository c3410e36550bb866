#pragma once

#include <functional>
#include <string_view>

struct AnimationClip;

namespace Navro::AI {

/// The hashes of the parameters of an animator that blends walking and climbing.
struct AnimatorConstants {
    static int HashOf(std::string_view name) { return static_cast<int>(std::hash<std::string_view>{}(name)); }

    static inline const int VELOCITY_X = HashOf("velocityX");
    static inline const int VELOCITY_Y = HashOf("velocityY");
    static inline const int MOVE = HashOf("move");
    static inline const int IS_ON_LADDER = HashOf("isOnLadder");
    static inline const int LADDER_DIRECTION = HashOf("ladderDirection");
};

/// The clips for getting on and off a ladder.
struct LadderAnimationInfo {
    const AnimationClip* topLadderMount = nullptr;
    const AnimationClip* topLadderDismount = nullptr;
    const AnimationClip* bottomLadderMount = nullptr;
    const AnimationClip* bottomLadderDismount = nullptr;
};

}  // namespace Navro::AI
