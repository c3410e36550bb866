#pragma once

#include "content/courses/kit/stage_builder.h"

// The stage kinds that only the sea floor has.
namespace Stages {

/// A column of bubbles in the gap before a higher reef.
struct BubbleLift {
    float height = 4;

    void Build(StageBuilder& stage) const;
};

/// Jellyfish to drop onto, each of which bounces the player on to the next reef.
struct JellyBounce {
    int count = 2;
    float rise = 1;

    void Build(StageBuilder& stage) const;
};

/// Stepping stones in a current that runs across them.
struct Current {
    int count = 3;
    float force = 1.6f;  ///< To the right.

    void Build(StageBuilder& stage) const;
};

/// Tentacles that slap down across a walkway, from each side in turn.
struct Tentacles {
    int count = 2;
    float seconds = 1.5f;  ///< From raised to flat.

    void Build(StageBuilder& stage) const;
};

/// The squid itself, spitting ink across a walkway.
struct GiantSquid {
    void Build(StageBuilder& stage) const;
};

}  // namespace Stages
