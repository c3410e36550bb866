#pragma once

#include <optional>

#include "engine/graphics/graphics_device.h"
#include "platform/gl/mesh_library.h"
#include "platform/gl/shader_library.h"

/// Draws the solid world of a SceneView: models, endless planes, the sky and both kinds of shadow.
class ScenePass {
public:
    ScenePass(ShaderLibrary& shaders, GraphicsDevice::Figures& figures) : _shaders(shaders), _figures(figures) {}

    /// A view from the sun, for DrawShadowMap, of the space within `radius` of a point, on a map of `side` pixels.
    static SceneView::Setup SunView(Vec3 center, float radius, Vec3 toSun, int side);
    /// The next Draw uses it.
    void DrawShadowMap(const SceneView& sunView);
    void ReleaseShadowMap();
    void ReleasePrograms();
    void ReleaseMeshes() { _meshes.Release(); }

    struct Options {
        /// A picture drawn once, such as an icon, is drawn with one program for all patterns: slower for each pixel,
        /// but compiled once instead of once for each pattern, which is most of the time it takes on a software
        /// rasteriser when nothing is compiled yet.
        bool drawnOnce = false;
        /// What the last such Draw left in the framebuffer may be drawn over, if it is still there.
        bool overLastFrame = false;
    };

    /// Into the bound framebuffer, over the sky or, if given, a plain background.
    void Draw(const SceneView& view, const Atmosphere& atmosphere, std::optional<Color> background, Options options);

private:
    /// Which part of the depth range a Draw uses, and which way.
    enum class DepthRange { Whole, NearHalf, FarHalfTurned };

    /// Chooses the depth range and ground mark of a Draw, and gives which of the framebuffer's buffers it must clear;
    /// SetView lets the clearing through.
    unsigned ChooseDepth(const SceneView& view, bool overLastFrame, bool skyDrawn);
    void SetView(const Viewpoint& viewpoint, const Atmosphere& atmosphere);
    void DrawBatch(const SceneView::Batch& batch, int variant, bool shadows, float floorHeight);
    void DrawPlane(const SceneView::Plane& plane);
    void DrawBlobs(std::span<const SceneView::Blob> blobs);
    void DrawSquare();
    /// For a shader that makes its vertices from their numbers alone; `mode` is how they join into triangles.
    void DrawFromNumbers(unsigned mode, int vertices);

    ShaderLibrary& _shaders;
    GraphicsDevice::Figures& _figures;
    MeshLibrary _meshes;
    GlObject _viewBlock = GlObject::Buffer();
    GlObject _noAttributes = GlObject::VertexArray();
    GlObject _shadowMap;
    GlObject _shadowFramebuffer;
    int _shadowMapSide = 0;
    std::optional<Viewpoint> _sun;  ///< Set while the shadow map is fresh.

    /// On a processor, clearing the screen's colours, depth and stencil costs a millisecond or two of every frame. Over
    /// the last frame under a sky, nothing is cleared: frames take the two halves of the depth range turn about, the
    /// far half turned the other way, so that all that the last frame left lies behind what this one draws, and the sky
    /// covers the rest at the depth where the halves meet; each frame marks its ground in the stencil with a number of
    /// its own, until the numbers run out and everything is cleared once.
    struct LastFrame {
        unsigned framebuffer = 0;
        glm::ivec2 size{-1};
        int groundMark = 0;
        DepthRange depth = DepthRange::Whole;
    };
    LastFrame _lastFrame;
    std::optional<LastFrame> _drawing;
    DepthRange _depth = DepthRange::Whole;
    int _groundMark = 1;
};
