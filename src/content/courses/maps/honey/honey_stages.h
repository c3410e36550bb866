#pragma once

#include "content/courses/kit/stage_builder.h"

// The stage kinds that only the hive has.
namespace Stages {

/// A stair of cells, every second one hiding a great stinger that trembles and then shoots up.
struct StingerCells {
    int count = 2;   ///< Of stingers.
    float rest = 2;  ///< Seconds between sinking and the next warning.

    void Build(StageBuilder& stage) const;
};

/// A ladder that a hornet flies to and fro across.
struct HornetLadder {
    float speed = 2.6f;

    void Build(StageBuilder& stage) const;
};

/// A cell that two bees fly up and over to a higher tower.
struct BeeLift {
    float height = 5;
    float speed = 2.4f;

    void Build(StageBuilder& stage) const;
};

}  // namespace Stages
