#pragma once

#include "content/courses/kit/stage_builder.h"

namespace Stages {

/// A deck of giant keys that sink and sound underfoot, in the theme's palette.
struct GiantKeys {
    int rows = 4;
    int columns = 3;
    float rise = 0;  ///< From the platform before.
    float side = 0;
    std::string_view letters = "SKYHOPJUMP";  ///< One for each key, over and over; empty for plain keys.

    void Build(StageBuilder& stage) const;
};

/// Single keys as stepping stones.
struct KeySteps {
    int count = 4;
    float gap = 1.6f;
    float rise = 0;
    float zigzag = 1.6f;
    std::string_view letters = "HOP!";

    void Build(StageBuilder& stage) const;
};

}  // namespace Stages
