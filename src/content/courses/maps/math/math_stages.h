#pragma once

#include "content/courses/kit/stage_builder.h"

// The school desk's own stage kinds. List Coins before a quiz, or they give its answer away.
namespace Stages {

/// A sum on a board, and a row of answers of which only the right one holds.
struct Sum {
    enum class Sign { Plus, Minus, Times, Over };
    int left = 1;
    Sign sign = Sign::Plus;
    int right = 1;
    int choices = 3;

    int Answer() const;
    void Build(StageBuilder& stage) const;
};

/// Pairs of numbers, of which only those in one times table hold.
struct TimesTable {
    int factor = 2;  ///< At least 2.
    int rows = 4;

    void Build(StageBuilder& stage) const;
};

/// Rulers that turn on a drawing pin, to be ridden from one stone to the next.
struct TurningRulers {
    int count = 1;
    float speed = 30;  ///< Degrees a second.
    float length = 8;

    void Build(StageBuilder& stage) const;
};

}  // namespace Stages
