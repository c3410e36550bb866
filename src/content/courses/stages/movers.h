#pragma once

#include "content/courses/kit/stage_builder.h"

// Stage kinds whose footing moves. Speeds are metres, or degrees, a second.
namespace Stages {

/// Rafts that ply across wide gaps, with a stone after each.
struct Ferries {
    int count = 1;
    float speed = 2.2f;
    float travel = 5;

    void Build(StageBuilder& stage) const;
};

/// Rafts that slide from side to side, with a stone after each.
struct Shuttles {
    int count = 2;
    float speed = 2;
    float reach = 2.6f;  ///< To either side.

    void Build(StageBuilder& stage) const;
};

/// Rafts that rise to a higher landing.
struct Lifts {
    int count = 1;
    float height = 4;  ///< Of each.
    float speed = 1.8f;

    void Build(StageBuilder& stage) const;
};

/// Discs that turn in opposite directions.
struct Turntables {
    int count = 2;
    float speed = 35;
    float radius = 2.5f;

    void Build(StageBuilder& stage) const;
};

/// Steps that slide in from the sides as the player comes near.
struct SlidingSteps {
    int count = 3;
    float rise = 0.4f;

    void Build(StageBuilder& stage) const;
};

/// A loose platform that carries the player along. Give it its motion, then jump onto it.
Platform AddRaft(StageBuilder& stage, Slot slot);

}  // namespace Stages
