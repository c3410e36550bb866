/*
 * Finds the two keys around a time by binary search and blends their values and slopes.
 */
#include "engine/tween/curve.h"

#include <algorithm>

float Curve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    // The first key strictly later than the time, so the span below is never zero, even where two
    // keys share a time.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;

    // A cubic Hermite segment.
    const Key& from = *std::prev(next);
    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const float rest = 1 - t;
    return from.value + (next->value - from.value) * t * t * (3 - 2 * t) +
           span * t * rest * (from.outSlope * rest - next->inSlope * t);
}
