/*
 * Turns boxes, sprites, text and ribbons into triangles in clip space, grouped into batches that
 * share a brush, a sprite, a clip and a depth setting. Each draw call skips what cannot be seen or
 * has nothing to show, picks its batch with Use and then appends vertices, which go to the last
 * batch. The current state supplies the transform, opacity and clip, and is baked into vertices
 * and batches as they are added, so later changes leave earlier drawing alone. Batches keep the
 * order of the calls, since later drawing lies on top.
 */
#include "engine/graphics/paint/draw_list.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/packing.hpp>

#include "engine/graphics/paint/font.h"
#include "engine/graphics/paint/rects.h"
#include "engine/scene/engine.h"

namespace {

/// Above this many pixels, the inside of a rounded box is worth a batch of its own with the cheapest brush.
constexpr float kLargeArea = 120 * 120;
constexpr float kEmbolden = 0.02f;  ///< In font sizes, like the next three.
constexpr float kMaxOutline = 0.2f;
constexpr float kGlyphFringe = 0.07f;
constexpr float kBaselineBelowMiddle = 0.355f;

// Two absent clips are the same; an absent one differs from any that is present.
bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    return a && b ? a->min == b->min && a->size == b->size : !a && !b;
}

}  // namespace

void DrawList::Reset(Vec2 surface) {
    _surface = surface;
    _vertices.clear();
    _batches.clear();
    // Comes after the surface is stored, because the screen's transform divides by it.
    BeginOnScreen();
}

void DrawList::BeginOnScreen() {
    _saved.clear();
    // Takes 0..surface to -1..1: on a surface 800 wide, x = 600 becomes 600 * 2 / 800 - 1 = 0.5.
    // The fields left out return to full opacity, no clip and no depth test.
    _state = {.toClip = glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), Vec3(2.0f / _surface, 0))};
}

void DrawList::BeginInWorld(const Mat4& toClip, bool depthTested) {
    _saved.clear();
    _state = {.toClip = toClip, .depthTested = depthTested};
}

void DrawList::Restore() {
    // A Restore without a matching Save changes nothing.
    if (_saved.empty()) return;
    _state = _saved.back();
    _saved.pop_back();
}

// Multiplied on the right, like the other steps, so each acts in the coordinates that the earlier
// ones set up: scaling after a move scales about the moved origin.
void DrawList::Translate(Vec2 offset) { _state.toClip = glm::translate(_state.toClip, Vec3(offset, 0)); }

void DrawList::Scale(Vec2 factor) { _state.toClip = glm::scale(_state.toClip, Vec3(factor, 1)); }

void DrawList::Rotate(float degrees) { _state.toClip = glm::rotate(_state.toClip, glm::radians(degrees), kForward); }

void DrawList::Clip(const Rect& rect) {
    // Overlapped with the clip in force, so a nested clip can only narrow it. If a corner lies
    // behind the camera there are no bounds to use, and the clip stays as it was.
    if (const auto pixels = OnSurface(rect)) _state.clip = Overlap(*pixels, _state.clip.value_or(Rect{{}, _surface}));
}

void DrawList::DrawBox(const Rect& rect, const BoxStyle& style) {
    const Color bottom = style.bottomColor.value_or(style.color);
    const bool isClear = style.color.a <= 0 && bottom.a <= 0 && style.rays <= 0;
    // Grown by the softness, so a shadow whose box lies just off the surface still shows its
    // blurred edge.
    if (isClear || !HasArea(rect) || IsHidden(Grown(rect, Vec2(style.softness)))) return;

    const Vec2 half = rect.size / 2.0f;
    const float radius = std::clamp(style.radius, 0.0f, std::min(half.x, half.y));
    // The points are measured from the middle of the box, from -half to +half.
    const Quad quad{.rect = rect,
                    .points = {-half, rect.size},
                    .top = style.color,
                    .bottom = bottom,
                    .shape = {half, radius, style.stroke},
                    .extra = {style.softness, style.rays, glm::radians(style.raysTurn)}};
    if (radius == 0 && style.stroke <= 0 && style.softness <= 0 && style.rays <= 0) {
        Use(Brush::Flat);
        AddFilled(quad, style.fill, 0);
        return;
    }

    // The floor limits the one-pixel border in the margin to 100 units when the box is tiny on the
    // screen.
    const float pixelsPerUnit = std::max(PixelsPerUnit(rect.Center()), 0.01f);
    const float margin = style.softness * 0.7f + 1 / pixelsPerUnit;
    // At 0.3 of the radius in from both sides, a corner's arc has been left behind.
    const float inset = radius * 0.3f + style.stroke + margin;
    const Rect inside = Grown(rect, Vec2(-inset));
    // A box of 200 by 100 with radius 20, at one pixel per unit, has a margin of 1 and an inset of
    // 7. Its inside of 186 by 86 covers 15996 pixels, more than 14400, so it is split.
    const bool isLarge = HasArea(inside) && inside.size.x * inside.size.y * pixelsPerUnit * pixelsPerUnit > kLargeArea;
    Use(style.rays > 0 ? Brush::Rays : Brush::Rounded);
    // Rays cover the inside too, and a partial fill has to be cut by AddFilled, so neither can use
    // the split.
    if (!isLarge || style.rays > 0 || style.fill.amount < 1) {
        AddFilled(quad, style.fill, margin);
        return;
    }
    AddFrame(quad, margin, inset);
    // An outlined box has nothing to show inside its frame.
    if (style.stroke > 0) return;
    Use(Brush::Flat);
    AddPiece(quad, inside.min, inside.Max());
}

void DrawList::DrawSprite(const Rect& rect, const Sprite& sprite, const SpriteStyle& style) {
    if (!sprite || style.tint.a <= 0 || !HasArea(rect) || IsHidden(rect)) return;
    const Vec2 natural = sprite.Size();
    // The smaller ratio fits both sides: a sprite of 100 by 50 in a square of 200 is drawn at 200
    // by 100.
    const Vec2 size =
        style.keepAspect ? natural * std::min(rect.size.x / natural.x, rect.size.y / natural.y) : rect.size;
    const Vec4 window = sprite.Window();
    // When stretched, the side that is enlarged more decides the sharpness. Dividing by the
    // window's share of the source turns this into the height of the whole source: a sprite a
    // quarter as tall as its source, shown 64 pixels high, asks for 256.
    const float sharpHeight = std::max(size.y, size.x * natural.y / natural.x);
    Use(Brush::Picture, sprite, sharpHeight * PixelsPerUnit(rect.Center()) / window.w);
    // The window counts downwards while y here runs up, so the points start at the window's far
    // edge and have a negative height.
    AddFilled({.rect = {rect.Center() - size / 2.0f, size},
               .points = {{window.x, window.y + window.w}, {window.z, -window.w}},
               .top = style.tint,
               .bottom = style.tint,
               .extra = {style.silhouette ? 1 : 0, 0, 0}},
              style.fill, 0);
}

void DrawList::DrawText(const Rect& rect, std::string_view text, const TextStyle& style) {
    if (text.empty() || style.size <= 0 || _state.opacity <= 0) return;
    TextStyle fitted = style;
    // The size is settled before the lines are broken, and AddGlyphs then reads the lines left in
    // `_lines`.
    fitted.size = TextLayout::FittedSize(text, style, rect.size);
    TextLayout::Break(text, fitted.size, style.wrap ? rect.size.x : 0, _lines);

    // A share of the size asked for, so the outline shrinks with the text: 4 at size 40 is 0.1,
    // which draws 2 when the text is fitted to 20.
    const float outline = std::min(style.outline / style.size, kMaxOutline);
    const Color edge = style.outlineColor.WithAlpha(style.outlineColor.a * style.color.a);
    // Shadow, then outline, then the letters themselves, because later glyphs cover earlier ones.
    if (style.shadow != 0) {
        AddGlyphs({rect.min - Vec2(0, style.shadow * fitted.size / style.size), rect.size}, fitted, outline, edge,
                  edge);
    }
    if (outline > 0) AddGlyphs(rect, fitted, outline, edge, edge);
    AddGlyphs(rect, fitted, 0, style.color, style.bottomColor.value_or(style.color));
}

void DrawList::AddGlyphs(const Rect& rect, const TextStyle& style, float grow, Color top, Color bottom) {
    Font& font = RunState<Font>();
    const float lineHeight = style.size * TextLayout::kLineHeight;
    // Negative when the lines overflow; centred text then sticks out equally above and below.
    // Three lines of 25 in a height of 100 leave 25, so centred text starts 12.5 below the top.
    const float spareHeight = rect.size.y - lineHeight * static_cast<float>(_lines.size());
    // Both enumerations run start, middle, end.
    float lineTop = rect.Max().y - spareHeight * static_cast<float>(style.anchor) / 2;
    // Each glyph's box has a border of kSpread for its distances. The part that the outline and
    // the soft edge do not reach would draw nothing, so it is trimmed.
    const float unused = std::max(0.0f, Font::kSpread - grow - kEmbolden - kGlyphFringe) * style.size;

    for (const TextLayout::Line& line : _lines) {
        const float left = rect.min.x + (rect.size.x - line.width) * static_cast<float>(style.align) / 2;
        Vec2 pen(left, lineTop - lineHeight / 2 - kBaselineBelowMiddle * style.size);
        // From here on, lineTop is the bottom of this line; the visibility test and the gradient
        // below rely on that. It moves before the test, so a hidden line still takes up its
        // height.
        lineTop -= lineHeight;
        if (IsHidden(Grown({{left, lineTop}, {line.width, lineHeight}}, Vec2(style.size * Font::kSpread)))) continue;
        Use(Brush::Glyph);

        const auto colorAt = [&](float y) { return Mix(bottom, top, (y - lineTop) / lineHeight); };
        char32_t previous = 0;
        for (std::string_view rest = line.text; !rest.empty();) {
            const char32_t character = TextLayout::TakeCharacter(rest);
            // Passes the character before this one and remembers this one in the same step. The
            // first in a line is paired with 0, which never kerns.
            pen.x += font.Kerning(std::exchange(previous, character), character) * style.size;
            // A character without ink, such as a space, only moves the pen.
            if (const Font::Glyph glyph = font.GlyphOf(character); HasArea(glyph.box)) {
                const Rect box{pen + glyph.box.min * style.size, glyph.box.size * style.size};
                // The colors are taken at the glyph's own edges, so the gradient runs over the
                // line and not over each letter.
                AddPiece({.rect = box,
                          .points = glyph.atlas,
                          .top = colorAt(box.Max().y),
                          .bottom = colorAt(box.min.y),
                          .extra = {grow + kEmbolden, 0, 0}},
                         box.min + unused, box.Max() - unused);
            }
            pen.x += font.Advance(character) * style.size;
        }
    }
}

void DrawList::DrawRibbon(std::span<const RibbonPoint> points, LinePattern pattern) {
    const auto edge = [&](const RibbonPoint& point, float side) {
        return Vertex{.position = _state.toClip * Vec4(point.position + point.toEdge * side, 1),
                      .point = {point.along, side},
                      .color = glm::packUnorm4x8(point.color.WithAlpha(point.color.a * _state.opacity).Channels()),
                      .extra = {static_cast<float>(pattern), 0, 0}};
    };
    // Each pair of neighbouring points gives two triangles. Fewer than two points add nothing, not
    // even a batch.
    for (std::size_t i = 1; i < points.size(); ++i) {
        Use(Brush::Ribbon);
        AddTriangle(edge(points[i - 1], -1), edge(points[i - 1], 1), edge(points[i], -1));
        AddTriangle(edge(points[i], -1), edge(points[i - 1], 1), edge(points[i], 1));
    }
}

std::optional<Rect> DrawList::OnSurface(const Rect& rect) const {
    Vec2 min(1e9f);
    Vec2 max(-1e9f);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec4 clip = _state.toClip * Vec4(rect.min + rect.size * corner, 0, 1);
        // Dividing by such a w would mirror the corner or have no result.
        if (clip.w <= 0) return std::nullopt;
        const Vec2 pixel = (Vec2(clip) / clip.w + 1.0f) * _surface / 2.0f;
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Rect{min, max - min};
}

bool DrawList::IsHidden(const Rect& rect) const {
    if (_state.opacity <= 0) return true;
    const auto pixels = OnSurface(rect);
    // Without bounds the rectangle counts as visible, so something partly behind the camera is
    // still drawn.
    return pixels && !HasArea(Overlap(*pixels, _state.clip.value_or(Rect{{}, _surface})));
}

float DrawList::PixelsPerUnit(Vec2 at) const {
    const float depth = std::max((_state.toClip * Vec4(at, 0, 1)).w, 0.1f);
    // How far one unit along an axis moves on the surface, before the division by depth. On a
    // fresh screen 800 wide this is 2 / 800 * 800 / 2 = 1.
    const auto along = [&](int axis) { return glm::length(Vec2(_state.toClip[axis]) * _surface / 2.0f); };
    return std::max(along(0), along(1)) / depth;
}

void DrawList::Use(Brush brush, const Sprite& sprite, float pixelHeight) {
    if (!_batches.empty()) {
        const Batch& last = _batches.back();
        // Only the last batch can be extended; joining an earlier one would change what lies on
        // top.
        if (last.brush == brush && last.sprite.Source() == sprite.Source() && last.pixelHeight == pixelHeight &&
            last.depthTested == _state.depthTested && SameClip(last.clip, _state.clip)) {
            return;
        }
    }
    _batches.push_back(
        {brush, _state.depthTested, _state.clip, sprite, pixelHeight, static_cast<int>(_vertices.size())});
}

DrawList::Vertex DrawList::Corner(const Quad& quad, Vec2 at) const {
    // Callers make sure that the rectangle has an area, as this divides by its size. In a margin
    // the share leaves 0..1: the points continue past the edge, while the color is held at the
    // edge's.
    const Vec2 share = (at - quad.rect.min) / quad.rect.size;
    Color color = Mix(quad.bottom, quad.top, Clamp01(share.y));
    color.a *= _state.opacity;
    return {.position = _state.toClip * Vec4(at, 0, 1),
            .point = quad.points.min + quad.points.size * share,
            .color = glm::packUnorm4x8(color.Channels()),
            .shape = quad.shape,
            .extra = quad.extra};
}

void DrawList::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    _vertices.insert(_vertices.end(), {a, b, c});
    _batches.back().vertexCount += 3;
}

void DrawList::AddPiece(const Quad& quad, Vec2 min, Vec2 max) {
    const Vertex low = Corner(quad, min);
    const Vertex high = Corner(quad, max);
    AddTriangle(low, Corner(quad, {max.x, min.y}), high);
    AddTriangle(low, high, Corner(quad, {min.x, max.y}));
}

// The lower and upper strips take the full width and the sides fill the gap between them. The four
// pieces do not overlap, so a translucent box is not blended twice at its corners.
void DrawList::AddFrame(const Quad& quad, float margin, float inset) {
    const Rect outer = Grown(quad.rect, Vec2(margin));
    const Rect inner = Grown(quad.rect, Vec2(-inset));
    AddPiece(quad, outer.min, {outer.Max().x, inner.min.y});
    AddPiece(quad, {outer.min.x, inner.Max().y}, outer.Max());
    AddPiece(quad, {outer.min.x, inner.min.y}, {inner.min.x, inner.Max().y});
    AddPiece(quad, {inner.Max().x, inner.min.y}, {outer.Max().x, inner.Max().y});
}

void DrawList::AddFilled(const Quad& quad, FillAmount fill, float margin) {
    // Written this way round, the test also turns away NaN.
    if (!(fill.amount > 0)) return;
    Vec2 min = quad.rect.min - margin;
    Vec2 max = quad.rect.Max() + margin;
    // Only the cut side moves, and it loses its margin. The quad itself stays whole, so the
    // gradient and the rounding are cut off and not squeezed: a quarter from the left of a box 200
    // wide at x = 10 ends at 60.
    if (fill.amount < 1) {
        const Vec2 filled = quad.rect.size * fill.amount;
        switch (fill.from) {
            case FillAmount::From::Left:
                max.x = quad.rect.min.x + filled.x;
                break;
            case FillAmount::From::Right:
                min.x = quad.rect.Max().x - filled.x;
                break;
            case FillAmount::From::Bottom:
                max.y = quad.rect.min.y + filled.y;
                break;
            case FillAmount::From::Top:
                min.y = quad.rect.Max().y - filled.y;
                break;
            case FillAmount::From::Clockwise:
                return AddSweep(quad, fill.amount, margin);
            case FillAmount::From::CounterClockwise:
                return AddSweep(quad, -fill.amount, margin);
        }
    }
    AddPiece(quad, min, max);
}

void DrawList::AddSweep(const Quad& quad, float turns, float margin) {
    // Eighths of a turn end on the corners and the middles of the sides, so each is one triangle.
    const auto rim = [&](float turned) {
        // Starts straight up; the sign of `turns` mirrors only x. A quarter turn clockwise points
        // right.
        const Vec2 direction(std::sin(std::copysign(turned, turns) * 2 * kPi), std::cos(turned * 2 * kPi));
        // Stretches the direction until it meets the square's edge: an eighth of a turn, about
        // (0.71, 0.71), becomes the corner (1, 1).
        const Vec2 onSquare = direction / std::max(std::abs(direction.x), std::abs(direction.y));
        return Corner(quad, quad.rect.Center() + onSquare * (quad.rect.size / 2.0f + margin));
    };
    // The last piece stops at the exact amount: 0.3 of a turn gives 0 to 0.125, 0.125 to 0.25 and
    // 0.25 to 0.3.
    for (float from = 0; from < std::abs(turns); from += 0.125f) {
        AddTriangle(Corner(quad, quad.rect.Center()), rim(from), rim(std::min(from + 0.125f, std::abs(turns))));
    }
}
