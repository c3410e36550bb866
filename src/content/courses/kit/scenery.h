#pragma once

#include <span>

#include "content/courses/kit/stage_builder.h"

/// Scatters the theme's scenery on both sides of `line`, the course's pads and then its end. It is the same on every
/// visit.
void AddScenery(SceneObject& parent, CourseGround& ground, std::span<const Vec3> line);

/// Leaves the models on and under `root` out of the picture beyond that many metres.
void LimitDrawDistance(SceneObject& root, float metres);
