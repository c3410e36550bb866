#pragma once

#include "content/courses/kit/theme.h"

// Pieces that a theme puts its footing together from.

/// A layer in the footing's outline, from `top` down and `inset` inside its edge.
void FootingLayer(ModelBuilder& m, const Footing& f, float top, float height, float inset, const Material& material,
                  float bevel);
/// A post from under the footing down to the floor, `z` along it. False where the footing floats and has none.
bool FootingStem(ModelBuilder& m, const Footing& f, float z, float radius, const Material& material);
/// Level, `radius` from the origin and that many degrees to the right of straight ahead.
inline Vec3 OnCircle(float bearing, float radius) { return Euler(0, bearing, 0) * kForward * radius; }
