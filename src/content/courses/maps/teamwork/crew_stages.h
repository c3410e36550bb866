#pragma once

#include "content/courses/kit/stage_builder.h"

// The toy factory's own stage kinds, which take two: the player's switch sends a workmate, on a lane beside the course,
// to the switch that opens the way.
namespace Stages {

/// The player lays the workmate's bridge, and the workmate then lays the player's.
struct BridgeSwap {
    float length = 8;

    void Build(StageBuilder& stage) const;
};

/// A door with two locks.
struct TwinLock {
    void Build(StageBuilder& stage) const;
};

/// A lift that stands still until the workmate starts it.
struct CrewLift {
    float height = 4;

    void Build(StageBuilder& stage) const;
};

}  // namespace Stages
