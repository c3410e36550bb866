#pragma once

#include "content/courses/kit/stage_builder.h"

// Stage kinds in which nothing moves. Lengths are metres; `rise` is from each platform to the next.
namespace Stages {

/// Stepping stones.
struct Gaps {
    int count = 4;
    float gap = 1.6f;
    float size = 2.2f;
    float rise = 0;
    float zigzag = 0;  ///< Sideways, from each stone to the next.
    std::optional<Outline> outline;

    void Build(StageBuilder& stage) const;
};

/// Narrow beams, each a little to the side of the last.
struct Beams {
    int count = 2;
    float length = 6;
    float width = 1.1f;
    float rise = 0;
    float zigzag = 1.4f;

    void Build(StageBuilder& stage) const;
};

/// A landing, and a wall with a ladder.
struct Ladder {
    float height = 4;

    void Build(StageBuilder& stage) const;
};

/// A chute between two landings. Its foot must stay above the floor.
struct Slide {
    float drop = 4;
    float length = 0;  ///< Over the ground; 0 for a slope that suits the drop.

    void Build(StageBuilder& stage) const;
};

/// The sideways step to platform `i` of a row that swings `zigzag` from side to side about the middle line.
float Swing(int i, float zigzag);

}  // namespace Stages
