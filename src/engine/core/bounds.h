/*
 * Measures, grows and joins boxes held as two opposite corners, where min must not exceed max on
 * any axis.
 */
#pragma once

#include "engine/core/math.h"

/// A box along the world's axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    // Clamping leaves inner points unchanged; points on a face count as inside.
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    Bounds Merged(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};
