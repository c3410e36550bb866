#pragma once

#include "content/courses/kit/stage_builder.h"

class BoxEventTrigger;

// Stage kinds that are opened by a switch in the floor.
namespace Stages {

/// A wall across a deck, with a door that a switch opens for good.
struct Doorway {
    enum class Kind { Sliding, Hinged, Vanishing };
    Kind kind = Kind::Sliding;

    void Build(StageBuilder& stage) const;
};

/// A bridge that is there for a few seconds after its switch is stepped on.
struct TimedBridge {
    float length = 9;
    float seconds = 3.5f;

    void Build(StageBuilder& stage) const;
};

/// A plate on the floor at `at`, which is down while the player stands on it.
BoxEventTrigger& AddFloorSwitch(StageBuilder& stage, Vec3 at, Color color);

}  // namespace Stages
