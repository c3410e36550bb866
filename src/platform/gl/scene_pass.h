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

    /// Into the bound framebuffer, over the sky or, if given, a plain background. A picture `drawnOnce`, such as an
    /// icon, is drawn with one program for all patterns: slower for each pixel, but compiled once instead of once for
    /// each pattern, which is most of the time it takes on a software rasteriser when nothing is compiled yet.
    void Draw(const SceneView& view, const Atmosphere& atmosphere, std::optional<Color> background,
              bool drawnOnce = false);

private:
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
};
