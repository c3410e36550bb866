#pragma once

#include <optional>

#include "engine/physics/placed_shape.h"

struct SweepHit {
    float fraction = 0;  ///< Of the displacement.
    Vec3 point;
    Vec3 normal;
};

/// Where a capsule around a segment first touches `obstacle` on its way. One that touches it already is stopped at
/// once, unless it is moving along or away. A graze no deeper than `tolerance` is not a hit.
std::optional<SweepHit> SweepCapsule(const PlacedShape& obstacle, Vec3 from, Vec3 to, float radius, Vec3 displacement,
                                     float tolerance);
