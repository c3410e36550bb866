#pragma once

#include "content/courses/kit/stage_builder.h"
#include "engine/core/signal.h"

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

inline constexpr Vec2 kDoorDeck{7, 9};
/// Walls off the far half of a deck of that size, and leads the route through a door that `opener` opens.
void PassDoor(StageBuilder& stage, const Platform& deck, Doorway::Kind kind, Signal<>& opener);
/// A plate on the floor at `at`, which is down while the player stands on it.
BoxEventTrigger& AddFloorSwitch(StageBuilder& stage, Vec3 at, Color color);

}  // namespace Stages
