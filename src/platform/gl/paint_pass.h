#pragma once

#include "engine/graphics/graphics_device.h"
#include "engine/graphics/paint/draw_list.h"
#include "platform/gl/shader_library.h"
#include "platform/gl/sprite_textures.h"

/// Draws a DrawList over what the bound framebuffer holds.
class PaintPass {
public:
    PaintPass(ShaderLibrary& shaders, SpriteTextures& sprites, GraphicsDevice::Figures& figures);

    /// Sprites that have no texture yet are left out.
    void Draw(const DrawList& list);
    /// Empties those areas, given in whole pixels, and draws only within them.
    void Repaint(const DrawList& list, std::span<const Rect> areas);

private:
    void Begin(const DrawList& list);
    void DrawBatch(const DrawList::Batch& batch, const std::optional<Rect>& clip);
    bool BindPicture(const DrawList::Batch& batch);
    void BindGlyphs();

    ShaderLibrary& _shaders;
    SpriteTextures& _sprites;
    GraphicsDevice::Figures& _figures;
    GlObject _layout = GlObject::VertexArray();
    GlObject _vertices = GlObject::Buffer();
    GlObject _glyphs;
};
