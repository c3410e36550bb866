#pragma once

#include "content/courses/kit/stage_builder.h"

// Stage kinds with something deadly in the way.
namespace Stages {

/// Low bars to jump over.
struct Hurdles {
    int count = 3;
    float spacing = 4;

    void Build(StageBuilder& stage) const;
};

/// A round deck swept by a bar.
struct Spinner {
    float speed = 60;  ///< Degrees a second, from 45 to 100.

    void Build(StageBuilder& stage) const;
};

/// Weights that swing across a walkway.
struct Pendulums {
    int count = 3;
    float seconds = 1.5f;  ///< From one side to the other.
    Model weight;          ///< Centred, about 0.9 m in radius; a spiked ball unless set.

    void Build(StageBuilder& stage) const;
};

/// Beds of spikes that warn and then rise.
struct Spikes {
    int count = 3;
    float rest = 1.4f;  ///< Seconds between sinking and the next warning.

    void Build(StageBuilder& stage) const;
};

/// Blocks that slide across a walkway.
struct Sweepers {
    int count = 3;
    float speed = 3;

    void Build(StageBuilder& stage) const;
};

/// Makes the object kill players and bots that touch that shape.
SceneObject& MakeDeadly(SceneObject& object, const Shape& shape);
/// A long deck that has been jumped onto, with room for `count` obstacles and a safe place before and after each.
Platform AddWalkway(StageBuilder& stage, int count, float spacing, float width);
/// Where obstacle `i` of such a walkway goes.
Vec3 ObstaclePlace(const Platform& walkway, int i, float spacing);
/// A frame with a deadly weight that swings across the way through `lowest`; odd ones start from the other side.
SceneObject& AddPendulum(StageBuilder& stage, Vec3 lowest, const Model& weight, float seconds, int index);
/// The route over `crossing` just after an obstacle that goes to and fro has passed through `middle`.
void DashBehind(StageBuilder& stage, SceneObject& obstacle, Vec3 middle, Vec3 crossing, float spacing);

}  // namespace Stages
