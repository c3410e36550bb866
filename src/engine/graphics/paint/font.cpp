/*
 * Supplies the measures of characters and draws them into a shared atlas of distances, from which
 * text can be shown at many sizes. Results are kept per character or pair, so SDL_ttf is asked
 * once, except for glyphs lost when the atlas starts over. A new glyph is rendered at a larger
 * scale, turned into signed distances, averaged down and placed on a shelf of the atlas. Measures
 * are in font sizes, so callers multiply them by the size they draw at.
 */
#include "engine/graphics/paint/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/graphics/paint/distance_field.h"

namespace {

constexpr std::array kFaceFiles{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
                                "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
constexpr int kOversampling = 2;
constexpr int kPixelsPerEm = Font::kAtlasPixelsPerEm * kOversampling;
// In rendered pixels, before the reduction to the atlas.
constexpr int kMargin = static_cast<int>(Font::kSpread * kPixelsPerEm);
constexpr float kAdvanceWithoutFace = 0.55f;

float AlphaAt(const SDL_Surface& surface, int x, int y) {
    // Outside the surface counts as clear, so Draw can read a margin around the ink without
    // checking.
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const char*>(surface.pixels) + y * surface.pitch);
    return static_cast<float>(row[x] >> 24) / 255;
}

/// The first and last pixel that are not clear; the first lies beyond the last when all are.
std::pair<glm::ivec2, glm::ivec2> InkBounds(const SDL_Surface& surface) {
    // Both start beyond the opposite end, so the first inked pixel sets them and an empty surface
    // leaves them crossed.
    glm::ivec2 first(surface.w, surface.h);
    glm::ivec2 last(-1);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    return {first, last};
}

}  // namespace

/// The font files, in order of preference.
class Font::Faces {
public:
    Faces() {
        TTF_Init();
        for (const char* file : kFaceFiles) {
            TTF_Font* face = TTF_OpenFont(file, kPixelsPerEm);
            if (!face) continue;
            TTF_SetFontHinting(face, TTF_HINTING_NONE);
            _open.push_back(face);
        }
        if (_open.empty()) Log::Error("No text can be shown: {} is missing", kFaceFiles[0]);
    }
    ~Faces() {
        // The faces must be closed before the library shuts down.
        for (TTF_Font* face : _open) TTF_CloseFont(face);
        TTF_Quit();
    }

    /// The first face that has the character, else the last, which draws a box for it. Null without any.
    TTF_Font* For(char32_t character) const {
        for (TTF_Font* face : _open) {
            if (face == _open.back() || TTF_GlyphIsProvided32(face, character)) return face;
        }
        return nullptr;
    }

private:
    std::vector<TTF_Font*> _open;
};

Font::Font() : _faces(std::make_unique<Faces>()) {}

Font::~Font() = default;

float Font::Advance(char32_t character) {
    // The fallback is stored first, so a character that cannot be measured keeps it and is not
    // looked up again.
    const auto [known, isNew] = _advances.try_emplace(character, kAdvanceWithoutFace);
    if (!isNew) return known->second;
    int pixels = 0;
    TTF_Font* face = _faces->For(character);
    if (face && TTF_GlyphMetrics32(face, character, nullptr, nullptr, nullptr, nullptr, &pixels) == 0) {
        known->second = static_cast<float>(pixels) / kPixelsPerEm;
    }
    return known->second;
}

float Font::Kerning(char32_t before, char32_t after) {
    // Digits keep their places, so that a running counter does not jitter.
    const auto kerns = [](char32_t character) {
        // Accepts `.`, `,` and the ASCII characters from `:` to `~`. That rules out spaces and
        // digits, and makes each accepted character a single byte of UTF-8.
        return character > U'9' ? character < 0x7F : character == U'.' || character == U',';
    };
    if (!kerns(before) || !kerns(after)) return 0;
    const auto [known, isNew] = _kerning.try_emplace(std::uint64_t{before} << 32 | after, 0.0f);
    // Null for a pair already known as well as without a face; either way the stored value is the
    // answer.
    TTF_Font* face = isNew ? _faces->For(before) : nullptr;
    if (!face) return known->second;

    // The library applies a font's pair tables only to whole strings: compare the pair with its halves set apart.
    const auto width = [face](std::initializer_list<char32_t> characters) {
        // Room for the four characters of the longest string and its closing zero.
        std::array<char, 8> text{};
        std::transform(characters.begin(), characters.end(), text.begin(),
                       [](char32_t c) { return static_cast<char>(c); });
        int pixels = 0;
        TTF_SizeUTF8(face, text.data(), &pixels, nullptr);
        return pixels;
    };
    // The advances cancel out and the pair's adjustment remains. With a bar of 5, letters of 20
    // and 24 and a kerning of -3, this is 51 + 10 - 30 - 34 = -3.
    const int pixels = width({U'|', before, after, U'|'}) + width({U'|', U'|'}) - width({U'|', before, U'|'}) -
                       width({U'|', after, U'|'});
    return known->second = static_cast<float>(pixels) / kPixelsPerEm;
}

Font::Glyph Font::GlyphOf(char32_t character) {
    if (const auto known = _glyphs.find(character); known != _glyphs.end()) return known->second;
    // Drawn before it is stored, because finding room may clear the known glyphs; this one then
    // survives the clearing. Blank glyphs are remembered too.
    Glyph glyph = Draw(character);
    _glyphs.emplace(character, glyph);
    return glyph;
}

Font::Glyph Font::Draw(char32_t character) {
    TTF_Font* face = _faces->For(character);
    if (!face || character <= U' ') return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}), SDL_FreeSurface);
    if (!surface) return {};
    const auto [first, last] = InkBounds(*surface);
    if (last.x < first.x) return {};

    const glm::ivec2 corner = first - kMargin;
    // Rounded up to whole blocks: ink from 10 to 49 with a margin of 12 gives (39 + 24) / 2 + 1 =
    // 32, or 64 rendered pixels for 40 of ink and 24 of margin.
    const glm::ivec2 size = (last - first + 2 * kMargin) / kOversampling + 1;
    const glm::ivec2 fine = size * kOversampling;
    std::vector<float> coverage;
    coverage.reserve(static_cast<std::size_t>(fine.x) * static_cast<std::size_t>(fine.y));
    for (int y = 0; y < fine.y; ++y) {
        // The surface runs downwards, so its rows are read from the last to the first to put the
        // bottom row first.
        for (int x = 0; x < fine.x; ++x) coverage.push_back(AlphaAt(*surface, corner.x + x, corner.y + fine.y - 1 - y));
    }
    const std::vector<float> distances = SignedDistances(coverage, fine.x, fine.y);

    // Must come before the writing below, as it also grows the atlas to hold the new rows.
    const glm::ivec2 place = FindRoom(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float* block = &distances[(y * fine.x + x) * kOversampling];
            // The mean of a two by two block. An edge is stored as 128, a full margin inside as
            // 255 and a full margin outside as 0.
            const float distance = (block[0] + block[1] + block[fine.x] + block[fine.x + 1]) / 4;
            // Clamped, so adding a half and dropping the fraction rounds to the nearest level.
            _atlas[(place.y + y) * kAtlasWidth + place.x + x] =
                // NOLINTNEXTLINE(bugprone-incorrect-roundings)
                static_cast<std::uint8_t>(Clamp01(0.5f + distance / (2 * kMargin)) * 255 + 0.5f);
        }
    }

    // The surface starts at the pen and the font's ascent, or farther out for a glyph that reaches beyond them.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    // The box's lower left corner, from the pen on the baseline with y up. With an ascent of 90, a
    // corner 20 down and a height of 60, the box starts 10 above the baseline.
    const Vec2 origin(corner.x + std::min(left, 0), std::max(TTF_FontAscent(face), top) - corner.y - fine.y);
    const Vec2 atlasSize(kAtlasWidth, kAtlasHeight);
    return {.box = {origin / float{kPixelsPerEm}, Vec2(fine) / float{kPixelsPerEm}},
            .atlas = {Vec2(place) / atlasSize, Vec2(size) / atlasSize}};
}

glm::ivec2 Font::FindRoom(glm::ivec2 size) {
    // The next shelf starts below the tallest glyph of this one, and its own height starts again
    // at 0.
    if (_shelf.x + size.x > kAtlasWidth) _shelf = {0, _shelf.y + std::exchange(_shelfHeight, 0)};
    if (_shelf.y + size.y > kAtlasHeight) {
        // Full: start again, and the glyphs still in use come back as they are asked for.
        _glyphs.clear();
        _shelf = {0, 0};
        _shelfHeight = 0;
    }
    const glm::ivec2 place = _shelf;
    _shelf.x += size.x;
    _shelfHeight = std::max(_shelfHeight, size.y);
    // Grows only as far down as the shelves reach and never shrinks, so starting over keeps the
    // memory.
    _atlas.resize(std::max<std::size_t>(_atlas.size(), (place.y + _shelfHeight) * kAtlasWidth));
    // Widens the span of changed rows to take in this glyph. An end of 0 means that nothing has
    // changed yet, so the span starts at this glyph and not at row 0.
    _changed = {_changed.end == 0 ? place.y : std::min(_changed.first, place.y),
                std::max(_changed.end, place.y + size.y)};
    return place;
}
