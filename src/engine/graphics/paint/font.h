#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"

/// The game's one typeface, as `RunState<Font>()`. Lengths are in font sizes.
///
/// Each glyph is kept once, as its distance from the letter's edge. That one picture serves every size and every width
/// of outline, so a changing counter or a growing popup never has anything drawn anew.
class Font {
public:
    static constexpr int kAtlasWidth = 2048;
    static constexpr int kAtlasHeight = 1024;
    static constexpr int kAtlasPixelsPerEm = 64;
    /// How far from the edge distances are kept: a byte runs from this far outside to this far inside.
    static constexpr float kSpread = 0.25f;

    struct Glyph {
        Rect box;    ///< From the pen on the baseline, the spread included. Empty for a blank.
        Rect atlas;  ///< The same in the atlas, from 0 to 1.
    };
    struct Rows {
        int first = 0;
        int end = 0;
    };

    Font();
    ~Font();

    /// From one character's pen position to the next one's.
    float Advance(char32_t character);
    float Kerning(char32_t before, char32_t after);
    Glyph GlyphOf(char32_t character);

    /// One byte a pixel.
    const std::vector<std::uint8_t>& Atlas() const { return _atlas; }
    /// The rows of the atlas that changed since the last call.
    Rows TakeChangedRows() { return std::exchange(_changed, {}); }

private:
    class Faces;

    Glyph Draw(char32_t character);
    glm::ivec2 FindRoom(glm::ivec2 size);

    std::unique_ptr<Faces> _faces;
    std::unordered_map<char32_t, float> _advances;
    std::unordered_map<std::uint64_t, float> _kerning;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::vector<std::uint8_t> _atlas;
    glm::ivec2 _shelf{0};
    int _shelfHeight = 0;
    Rows _changed;
};
