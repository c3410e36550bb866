#pragma once

#include "content/courses/kit/stage_builder.h"
#include "course/platforms/glass_break.h"

// Stage kinds whose footing does not last. Each ends on something sound.
namespace Stages {

/// Steps that fade away once touched, and come back.
struct FadingSteps {
    int count = 4;
    float rise = 0;
    float zigzag = 1.4f;

    void Build(StageBuilder& stage) const;
};

/// Pairs of panes, or of planks, of which one shatters. The weak one is cracked.
struct GlassBridge {
    int rows = 4;
    TypeBreak made = TypeBreak::Glass;

    void Build(StageBuilder& stage) const;
};

/// Planks that tip over a moment after they are stepped on, and right themselves.
struct TippingPlanks {
    int count = 3;
    float rise = 0;
    float delay = 0.7f;

    void Build(StageBuilder& stage) const;
};

}  // namespace Stages
