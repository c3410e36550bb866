/*
 * Breaks text into lines by walking it one character at a time and adding up advances and kerning.
 * TakeLine does the work for both Break and Measure, so what is measured is also what is laid out,
 * and FittedSize tries sizes through Measure. Lines are views into the caller's text, which must
 * outlive them. Empty text still makes one line, and so does what follows a final line break.
 */
#include "engine/graphics/paint/text_layout.h"

#include <algorithm>
#include <bit>

#include "engine/graphics/paint/font.h"
#include "engine/scene/engine.h"

namespace TextLayout {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr float kSlack = 0.01f;  ///< A text measured and then given exactly that width must not wrap.
constexpr float kShrinkStep = 0.93f;
constexpr float kSmallestShare = 0.35f;

/// Takes one line off the text. False once that was the last.
bool TakeLine(std::string_view& text, float size, float maxWidth, Line& line) {
    Font& font = RunState<Font>();
    const std::string_view whole = text;
    Line atLastSpace;
    float width = 0;
    char32_t previous = 0;
    while (!text.empty()) {
        const std::size_t length = whole.size() - text.size();
        // The line as it stands before this character, ready to be returned if the character does
        // not fit.
        line = {whole.substr(0, length), width};
        const char32_t character = TakeCharacter(text);
        if (character == U'\n') return true;
        // Only the first of several spaces counts, so a wrapped line's width leaves out the spaces
        // at its end.
        if (character == U' ' && previous != U' ') atLastSpace = line;
        width += (font.Kerning(previous, character) + font.Advance(character)) * size;
        previous = character;
        // Spaces may hang over the edge without wrapping. The first character is taken even when
        // too wide, or the text would never get shorter.
        if (maxWidth <= 0 || width <= maxWidth + kSlack || character == U' ' || length == 0) continue;

        if (!atLastSpace.text.empty()) line = atLastSpace;
        // Goes back to where the line ended, as characters beyond it were already taken. If "ab
        // cd" overflows at the "d", the line is "ab" and "cd" is left once its space is dropped.
        text = whole.substr(line.text.size());
        while (text.starts_with(' ')) text.remove_prefix(1);
        return true;
    }
    line = {whole, width};
    return false;
}

}  // namespace

void Break(std::string_view text, float size, float maxWidth, std::vector<Line>& lines) {
    lines.clear();
    for (bool more = true; more;) more = TakeLine(text, size, maxWidth, lines.emplace_back());
}

Vec2 Measure(std::string_view text, float size, float maxWidth) {
    Vec2 extent(0);
    Line line;
    for (bool more = true; more;) {
        more = TakeLine(text, size, maxWidth, line);
        extent = {std::max(extent.x, line.width), extent.y + size * kLineHeight};
    }
    return extent;
}

float FittedSize(std::string_view text, const TextStyle& style, Vec2 room) {
    if (!style.shrinkToFit || room.x <= 0) return style.size;
    if (!style.wrap) {
        // Width grows in step with the font size, so one division will do: without an outline, 200
        // wide at size 40 in a room of 150 gives 30.
        const float width = Measure(text, style.size).x + 2 * style.outline;
        return width > room.x ? style.size * room.x / width : style.size;
    }
    // Wrapping makes the height jump from line to line, so sizes are tried in turn. The loop ends
    // after at most 15 steps, at about 0.34 of the style's size.
    float size = style.size;
    const auto overflows = [&] {
        // A room lower than one line counts as one line high, so a single line is never shrunk for
        // its height.
        return Measure(text, size, room.x).y > std::max(room.y, size * kLineHeight) + kSlack;
    };
    while (size > style.size * kSmallestShare && overflows()) size *= kShrinkStep;
    return size;
}

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the number of bytes: 0xE2 has three, so E2 82 AC is read as 0x20AC. A
    // single one marks a byte that cannot begin a character.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7Fu >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte is left in the text, as it may begin the next character.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses characters written in more bytes than they need, such as C0 80 for zero.
    const char32_t smallest = length == 2 ? 0x80 : length == 3 ? 0x800 : 0x10000;
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < smallest || character > 0x10FFFF || isSurrogate ? kReplacement : character;
}

}  // namespace TextLayout
