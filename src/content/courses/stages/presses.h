#pragma once

#include "content/courses/kit/stage_builder.h"

namespace Stages {

/// Heavy heads that come down on a walkway, one after the other.
struct Presses {
    int count = 3;
    float seconds = 0.7f;  ///< Of one stroke.
    Model head;            ///< Standing on its origin, 3.2 m across and 1.6 m along; a striped block unless set.

    void Build(StageBuilder& stage) const;
};

}  // namespace Stages
