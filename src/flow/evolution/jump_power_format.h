#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/number_format.h"

/// A whole number when it is within 0.001 of one, else with up to two decimals.
inline std::string FormatJumpPower(float value) {
    const float whole = std::nearbyint(value);
    return std::abs(value - whole) < 0.001f ? FormatNumber(whole, "0") : FormatNumber(value, "0.##");
}
