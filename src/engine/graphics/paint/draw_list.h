#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/graphics/paint/draw_styles.h"
#include "engine/graphics/paint/sprite.h"
#include "engine/graphics/paint/text_layout.h"

/// Collects flat drawing, back to front, as triangles for the device. x runs right and y up. On the screen the units
/// start out as pixels from the bottom left; in the world, as the units of the painter's matrix.
class DrawList {
public:
    // The state: a transform, an opacity and a clip. Each call acts within what is in force.

    void Save() { _saved.push_back(_state); }
    void Restore();
    void Translate(Vec2 offset);
    void Scale(Vec2 factor);
    /// Counter-clockwise.
    void Rotate(float degrees);
    /// Any matrix, of which the x-y plane is used.
    void Transform(const Mat4& matrix) { _state.toClip *= matrix; }
    void Fade(float opacity) { _state.opacity *= opacity; }
    /// To the upright bounds of the rectangle on the screen.
    void Clip(const Rect& rect);

    void DrawBox(const Rect& rect, const BoxStyle& style);
    void DrawSprite(const Rect& rect, const Sprite& sprite, const SpriteStyle& style = {});
    void DrawText(const Rect& rect, std::string_view text, const TextStyle& style);

    struct RibbonPoint {
        Vec3 position;
        Vec3 toEdge;  ///< Half the width, across the ribbon.
        Color color;
        float along = 0;  ///< In repeats of the pattern.
    };
    void DrawRibbon(std::span<const RibbonPoint> points, LinePattern pattern);

    // What the renderer sets up and reads.

    enum class Brush : std::uint8_t { Flat, Rounded, Rays, Picture, Glyph, Ribbon };

    struct Vertex {
        Vec4 position;  ///< In clip space.
        Vec2 point;     ///< Within the box, picture or glyph atlas.
        std::uint32_t color;
        Vec4 shape;  ///< This and `extra` are the brush's own numbers; see the paint shader.
        Vec3 extra;
    };
    struct Batch {
        Brush brush = Brush::Flat;
        bool depthTested = false;
        std::optional<Rect> clip;  ///< In pixels.
        Sprite sprite;
        float pixelHeight = 0;  ///< At which the sprite's whole source is shown.
        int firstVertex = 0;
        int vertexCount = 0;
    };

    /// Empties the list, for a surface of that many pixels.
    void Reset(Vec2 surface);
    /// Starts afresh in pixels, or in a space of the world.
    void BeginOnScreen();
    void BeginInWorld(const Mat4& toClip, bool depthTested);
    std::span<const Vertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    struct State {
        Mat4 toClip{1};
        float opacity = 1;
        std::optional<Rect> clip;
        bool depthTested = false;
    };
    /// A rectangle with a vertical gradient and a brush's numbers.
    struct Quad {
        Rect rect;
        Rect points;
        Color top;
        Color bottom;
        Vec4 shape{0};
        Vec3 extra{0};
    };

    /// The upright bounds in pixels; none when part of it is behind the camera.
    std::optional<Rect> OnSurface(const Rect& rect) const;
    bool IsHidden(const Rect& rect) const;
    float PixelsPerUnit(Vec2 at) const;
    void Use(Brush brush, const Sprite& sprite = {}, float pixelHeight = 0);
    Vertex Corner(const Quad& quad, Vec2 at) const;
    void AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c);
    void AddPiece(const Quad& quad, Vec2 min, Vec2 max);
    void AddFilled(const Quad& quad, FillAmount fill, float margin);
    void AddFrame(const Quad& quad, float margin, float inset);
    void AddSweep(const Quad& quad, float turns, float margin);
    void AddGlyphs(const Rect& rect, const TextStyle& style, float grow, Color top, Color bottom);

    Vec2 _surface{1};
    State _state;
    std::vector<State> _saved;
    std::vector<Vertex> _vertices;
    std::vector<Batch> _batches;
    std::vector<TextLayout::Line> _lines;
};
