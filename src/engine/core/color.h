#pragma once

#include <cstdint>

#include "engine/core/math.h"

/// A colour as shown on screen, each channel in 0..1, with straight alpha.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}
    /// From 0xRRGGBB. Implicit, so that content can write its colours as plain numbers.
    constexpr Color(std::uint32_t hex)
        : r(static_cast<float>(hex >> 16 & 255) / 255),
          g(static_cast<float>(hex >> 8 & 255) / 255),
          b(static_cast<float>(hex & 255) / 255) {}

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vec4 Channels() const { return {r, g, b, a}; }
    constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    constexpr bool operator==(const Color&) const = default;
};

constexpr Color Mix(const Color& from, const Color& to, float fraction) {
    return {from.r + (to.r - from.r) * fraction, from.g + (to.g - from.g) * fraction,
            from.b + (to.b - from.b) * fraction, from.a + (to.a - from.a) * fraction};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
