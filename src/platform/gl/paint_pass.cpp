/*
 * Sends a DrawList's vertices to the device together and draws its batches in order, with a shader
 * variant chosen by brush. Draw paints the list over what is there; Repaint clears the given areas
 * and draws the batches that reach into them. Both rely on Begin for the buffer and blend state,
 * while DrawBatch sets program, texture, depth test and clip. The scissor is turned off after the
 * last batch, since it would also cut later clears and blits.
 */
#include "platform/gl/paint_pass.h"

#include <GLES3/gl3.h>

#include "engine/graphics/paint/font.h"
#include "engine/graphics/paint/rects.h"
#include "engine/graphics/screen.h"
#include "engine/scene/engine.h"

namespace {

void SetClip(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    const glm::ivec2 min = glm::round(clip->min);
    // Both edges are rounded, not the size, so clips that share an edge still meet: 10.4 to 20.6
    // becomes 10 to 21, 11 pixels wide.
    const glm::ivec2 size = glm::ivec2(glm::round(clip->Max())) - min;
    glEnable(GL_SCISSOR_TEST);
    glScissor(min.x, min.y, size.x, size.y);
}

/// In pixels, for a batch that is painted on the screen.
Rect AreaOf(const DrawList& list, const DrawList::Batch& batch) {
    Vec2 low(1);
    Vec2 high(-1);
    for (const DrawList::Vertex& vertex : list.Vertices().subspan(batch.firstVertex, batch.vertexCount)) {
        low = glm::min(low, Vec2(vertex.position));
        high = glm::max(high, Vec2(vertex.position));
    }
    // Maps -1 to 1 onto pixels without dividing by w, so it does not suit batches seen in
    // perspective. On a screen 800 wide, x from -0.5 to 0.5 gives a left edge of 200 and a width
    // of 400.
    return {(low + 1.0f) * Screen::Size() / 2.0f, (high - low) * Screen::Size() / 2.0f};
}

}  // namespace

PaintPass::PaintPass(ShaderLibrary& shaders, SpriteTextures& sprites, GraphicsDevice::Figures& figures)
    : _shaders(shaders), _sprites(sprites), _figures(figures) {
    using Vertex = DrawList::Vertex;
    // The layout remembers which buffer it reads, not the contents, so Begin can refill the buffer
    // without describing the attributes again.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    PointAtFloats(0, 4, sizeof(Vertex), offsetof(Vertex, position));
    PointAtFloats(1, 2, sizeof(Vertex), offsetof(Vertex, point));
    PointAtColor(2, sizeof(Vertex), offsetof(Vertex, color));
    PointAtFloats(3, 4, sizeof(Vertex), offsetof(Vertex, shape));
    PointAtFloats(4, 3, sizeof(Vertex), offsetof(Vertex, extra));
}

void PaintPass::Draw(const DrawList& list) {
    if (list.Vertices().empty()) return;
    Begin(list);
    for (const DrawList::Batch& batch : list.Batches()) DrawBatch(batch, batch.clip);
    glDisable(GL_POLYGON_OFFSET_FILL);
    SetClip(std::nullopt);
}

void PaintPass::Repaint(const DrawList& list, std::span<const Rect> areas) {
    // An empty list gets no early return here, because the areas still have to be cleared.
    Begin(list);
    glClearColor(0, 0, 0, 0);
    for (const Rect& area : areas) {
        SetClip(area);
        glClear(GL_COLOR_BUFFER_BIT);
        for (const DrawList::Batch& batch : list.Batches()) {
            const Rect clip = Overlap(area, batch.clip.value_or(area));
            if (HasArea(Overlap(clip, AreaOf(list, batch)))) DrawBatch(batch, clip);
        }
    }
    SetClip(std::nullopt);
}

void PaintPass::Begin(const DrawList& list) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    // A sign painted on a wall must win against the wall: nearer, whichever way the depth range runs.
    float range[2] = {};
    glGetFloatv(GL_DEPTH_RANGE, range);
    // A depth range of 0 to 1 gives offsets of -1 and -4; a range of 1 to 0 gives 1 and 4.
    const float nearer = range[0] > range[1] ? 1 : -1;
    glPolygonOffset(nearer, nearer * 4);
}

void PaintPass::DrawBatch(const DrawList::Batch& batch, const std::optional<Rect>& clip) {
    if (batch.vertexCount == 0 || !_shaders.Ready("paint", static_cast<int>(batch.brush))) return;
    _shaders.Use("paint", static_cast<int>(batch.brush));
    if (batch.brush == DrawList::Brush::Picture && !BindPicture(batch)) return;
    if (batch.brush == DrawList::Brush::Glyph) BindGlyphs();
    (batch.depthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
    (batch.depthTested ? glEnable : glDisable)(GL_POLYGON_OFFSET_FILL);
    SetClip(clip);
    glDrawArrays(GL_TRIANGLES, batch.firstVertex, batch.vertexCount);
    _figures.triangles += batch.vertexCount / 3;
    ++_figures.drawCalls;
}

bool PaintPass::BindPicture(const DrawList::Batch& batch) {
    const SpriteTextures::Picture picture = _sprites.Find(batch.sprite, batch.pixelHeight);
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    _shaders.Set("upsideDown", picture.upsideDown);
    // Without a texture the batch is skipped, and DrawBatch counts neither its triangles nor a
    // draw call.
    return picture.texture != 0;
}

void PaintPass::BindGlyphs() {
    Font& font = RunState<Font>();
    if (!_glyphs) {
        _glyphs = GlObject::Texture();
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Font::kAtlasWidth, Font::kAtlasHeight);
    }
    glBindTexture(GL_TEXTURE_2D, _glyphs);
    // Rows from first up to but not including end are sent: 10 and 14 send 4 rows, starting at
    // byte 10 * kAtlasWidth, as a pixel takes one byte.
    if (const Font::Rows rows = font.TakeChangedRows(); rows.end > rows.first) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, Font::kAtlasWidth, rows.end - rows.first, GL_RED,
                        GL_UNSIGNED_BYTE, &font.Atlas()[static_cast<std::size_t>(rows.first) * Font::kAtlasWidth]);
    }
    const Vec2 ems = Vec2(Font::kAtlasWidth, Font::kAtlasHeight) / float{Font::kAtlasPixelsPerEm};
    _shaders.Set("atlasInEms", Vec4(ems, 2 * Font::kSpread, 0));
}
