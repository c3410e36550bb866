#pragma once

#include "engine/core/math.h"

/// The curves that clips are written with. Each takes a clip's phase.
namespace Models {

/// A sine that goes round `cycles` times in the clip, late by `lag` of a cycle.
inline float Swing(float phase, float cycles = 1, float lag = 0) { return std::sin((phase * cycles - lag) * 2 * kPi); }

/// Rises smoothly from 0 to 1 between the two phases.
inline float Ramp(float phase, float from, float to) { return glm::smoothstep(from, to, phase); }

/// Rises from 0 to 1 and falls back between the two phases.
inline float Hump(float phase, float from, float to) { return std::sin(InverseLerp(from, to, phase) * kPi); }

/// Taller by that share and thinner to match; negative squashes.
inline Vec3 Stretch(float amount) { return {1 - amount / 2, 1 + amount, 1 - amount / 2}; }

}  // namespace Models
