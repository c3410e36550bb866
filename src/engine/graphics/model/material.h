#pragma once

#include <cstdint>

#include "engine/core/color.h"

/// How a material's second colour is laid over its first. A pattern is fixed to its part and centred on it, and at
/// scale 1 repeats about once a metre.
enum class Pattern : std::uint8_t {
    Plain,
    Checker,
    Stripes,  ///< Diagonal.
    Dots,
    Icing,  ///< The second colour covers the top and drips 0.5 m down the sides: also grass on earth, snow on a roof.
    Swirl,  ///< A spiral about the part's y axis, for the face of a disc.
    Waffle,
    Cane,  ///< A helix along the part's y axis.
    Glow,  ///< Unlit: the first colour on top, shading to the second underneath.
    Hexagons,
    Bricks,
    Planks,
    Grid,
    Bands,     ///< Level rings along the part's y axis.
    Chevrons,  ///< Arrows that point along the part's z axis.
};
inline constexpr int kPatternCount = 15;

/// The surface of a part: `0xFF8AC2`, or `{0xF4BC72, Pattern::Icing, 0xFF8AC2}`. An alpha below 1 is see-through.
struct Material {
    Color color;
    Pattern pattern = Pattern::Plain;
    Color second;
    float scale = 1;  ///< Larger is finer.

    constexpr Material() = default;
    constexpr Material(std::uint32_t hex) : color(hex) {}
    constexpr Material(Color plain) : color(plain) {}
    constexpr Material(Color first, Pattern laidAs, Color other = kWhite, float repeatsPerMetre = 1)
        : color(first), pattern(laidAs), second(other), scale(repeatsPerMetre) {}

    /// The same colour whatever the light: lamps, neon, sparkles.
    static constexpr Material Glow(Color color) { return {color, Pattern::Glow, color}; }
    static constexpr Material Glass(Color color, float alpha = 0.45f) { return color.WithAlpha(alpha); }

    constexpr bool operator==(const Material&) const = default;
};
