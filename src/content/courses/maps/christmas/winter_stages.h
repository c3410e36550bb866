#pragma once

#include "content/courses/stages/shooters.h"

// The stage kinds of the snow village.
namespace Winter {

/// Cottages, crossed along their ridges.
struct Rooftops {
    int count = 2;
    float rise = 0.6f;

    void Build(StageBuilder& stage) const;
};

/// A chimney whose warm air carries the player up a wall.
struct Chimney {
    float height = 6;

    void Build(StageBuilder& stage) const;
};

/// A long, winding chute of ice under strings of lights. It has coins of its own.
struct TobogganRun {
    float drop = 6;
    int bends = 2;

    void Build(StageBuilder& stage) const;
};

/// Narrow bridges beside clouds that draw breath, and then blow harder than anyone can run.
struct Blizzards {
    int count = 2;
    float rest = 1.8f;  ///< Seconds between one gust and the next breath.

    void Build(StageBuilder& stage) const;
};

/// For Pendulums.
Model BaubleWeight();
/// Snowmen that throw red baubles.
Stages::Armament Snowmen();

}  // namespace Winter
