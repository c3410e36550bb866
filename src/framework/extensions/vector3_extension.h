#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace QorExtension::Vector3Extension {

/// A point anywhere in the box that reaches that far from `position` along each axis.
Vec3 GetRandomInRange(Vec3 position, float rangeX, float rangeY, float rangeZ);
inline Vec3 GetRandomInRange(Vec3 position, float range) { return GetRandomInRange(position, range, range, range); }
/// Halves go to even.
Vec3 Round(Vec3 vector, int decimalPlaces);
/// From "1,2,3" or "(1, 2, 3)"; zero for anything else.
Vec3 ToVector3(std::string_view text);

}  // namespace QorExtension::Vector3Extension
