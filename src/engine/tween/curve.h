#pragma once

#include <vector>

/// A designer's curve through keys in rising time, smooth between them and level outside them.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float inSlope = 0;
        float outSlope = 0;
    };
    std::vector<Key> keys;

    /// From (0, 0) to (1, 1).
    static Curve Linear() { return {{{0, 0, 1, 1}, {1, 1, 1, 1}}}; }

    /// 0 without keys.
    float Evaluate(float time) const;
};
