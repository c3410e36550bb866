#pragma once

#include <string_view>
#include <vector>

#include "engine/graphics/paint/draw_styles.h"

/// Measures and breaks UTF-8 text. Needs no device.
namespace TextLayout {

inline constexpr float kLineHeight = 1.25f;  ///< In font sizes.

struct Line {
    std::string_view text;
    float width = 0;
};

/// Replaces `lines`. With a `maxWidth` above 0, lines break at spaces, or within a word too long for a line.
void Break(std::string_view text, float size, float maxWidth, std::vector<Line>& lines);
/// The widest line, and the height of all lines.
Vec2 Measure(std::string_view text, float size, float maxWidth = 0);
/// The font size at which the text is drawn in a rectangle of that size.
float FittedSize(std::string_view text, const TextStyle& style, Vec2 room);

/// Takes the first character off a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCharacter(std::string_view& text);

}  // namespace TextLayout
