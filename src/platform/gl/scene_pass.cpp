#include "platform/gl/scene_pass.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/scene/time.h"

namespace {

constexpr float kSunDistance = 60;
constexpr float kShadowDetail = 0.25f;
constexpr int kDepthOnly = kPatternCount;
constexpr int kAtCorners = 16;
/// Every pattern in one program, chosen for each batch.
constexpr int kAnyPattern = 32;
constexpr float kNoFloor = -1e9f;
/// With a sun shadow beside it, the round one only needs to mark the spot.
constexpr float kBlobShareInSun = 0.75f;
/// The software rasteriser starts on what it has been sent only when told to. Sent in parts, each part is drawn while
/// the next is still being prepared, and a frame took a quarter less time for the same processor time.
constexpr int kTrianglesPerPart = 10'000;
/// The sky shader's columns times its rows and the one below the horizon, in two triangles each.
constexpr int kSkyVertices = 8 * 17 * 6;
/// The stencil's eight bits.
constexpr int kLastGroundMark = 255;

/// The shaders' View block.
struct ViewBlock {
    Mat4 worldToClip;
    Mat4 worldToShadow;
    Vec4 eye, viewRight, viewUp, viewForward;
    Vec4 toSun, sunlight, ambientAbove, ambientBelow;
    Vec4 skyTop, skyMiddle, fogColor, fogRange;
};

int VariantOf(const SceneView::Batch& batch) {
    return static_cast<int>(batch.pattern) + (batch.litAtCorners ? kAtCorners : 0);
}

float FloorHeight(const SceneView& view) {
    float height = kNoFloor;
    for (const SceneView::Plane& plane : view.Planes()) {
        if (plane.height < view.From().Eye().y) height = std::max(height, plane.height);
    }
    return height;
}

}  // namespace

SceneView::Setup ScenePass::SunView(Vec3 center, float radius, Vec3 toSun, int side) {
    const Quat rotation = LookRotation(-toSun, glm::normalize(Vec3(0.01f, 0.1f, 1)));
    // Moving by whole texels keeps the shadows' edges from crawling as the camera moves.
    const float texel = 2 * radius / static_cast<float>(side);
    const Vec3 snapped = rotation * (glm::round(glm::inverse(rotation) * center / texel) * texel);
    return {.viewpoint = {snapped + Normalized(toSun) * kSunDistance,
                          rotation,
                          {.orthographicSize = radius, .nearPlane = 0, .farPlane = 2 * kSunDistance}},
            .pixels = Vec2(static_cast<float>(side)),
            .detail = kShadowDetail,
            .shadowsOnly = true};
}

void ScenePass::DrawShadowMap(const SceneView& sunView) {
    const int side = RoundToInt(sunView.Pixels().x);
    if (!_shadowMap || _shadowMapSide != side) {
        _shadowMapSide = side;
        glActiveTexture(GL_TEXTURE0 + ShaderLibrary::kShadowMapUnit);
        _shadowMap = GlObject::Texture();
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, side, side);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        glActiveTexture(GL_TEXTURE0);
        _shadowFramebuffer = GlObject::Framebuffer();
        glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, side, side);
    SetView(sunView.From(), {});
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.5f, 6);
    _meshes.SetInstances(sunView.Instances());
    for (const SceneView::Batch& batch : sunView.Batches()) DrawBatch(batch, kDepthOnly, false, kNoFloor);
    glDisable(GL_POLYGON_OFFSET_FILL);
    _sun = sunView.From();
}

void ScenePass::ReleaseShadowMap() {
    _shadowFramebuffer = {};
    _shadowMap = {};
}

void ScenePass::ReleasePrograms() {
    for (const char* name : {"model", "plane", "sky"}) _shaders.Release(name);
}

unsigned ScenePass::ChooseDepth(const SceneView& view, bool overLastFrame, bool skyDrawn) {
    constexpr unsigned kAll = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT;
    GLint bound = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    const auto framebuffer = static_cast<unsigned>(bound);
    const glm::ivec2 size = glm::round(view.Pixels());
    // Until this Draw has ended, what it leaves in its framebuffer is not known.
    const LastFrame last = std::exchange(_lastFrame, {});
    const bool same = last.framebuffer == framebuffer && last.size == size;
    _depth = DepthRange::Whole;
    _groundMark = 1;
    _drawing.reset();
    // Only the sky leaves its depth wherever nothing nearer is drawn; without it, what an earlier frame left would
    // stay.
    if (!overLastFrame || !skyDrawn) {
        if (!same) _lastFrame = last;
        return kAll;
    }
    const bool goesOn = same && last.groundMark < kLastGroundMark;
    const bool turns = goesOn && last.depth == DepthRange::NearHalf;
    _drawing = {.framebuffer = framebuffer,
                .size = size,
                .groundMark = goesOn ? last.groundMark + 1 : 1,
                .depth = turns ? DepthRange::FarHalfTurned : DepthRange::NearHalf};
    _depth = _drawing->depth;
    _groundMark = _drawing->groundMark;
    // The sky then covers whatever nothing nearer does, so that the colours need no clearing either.
    return goesOn ? 0 : kAll;
}

void ScenePass::Draw(const SceneView& view, const Atmosphere& atmosphere, std::optional<Color> background,
                     Options options) {
    const unsigned cleared = ChooseDepth(view, options.overLastFrame, !background);
    SetView(view.From(), atmosphere);
    const Color color = background.value_or(atmosphere.fog);
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(cleared);

    _meshes.SetInstances(view.Instances());
    const float floorHeight = FloorHeight(view);
    int sentUntil = _figures.triangles + kTrianglesPerPart;
    const auto drawBatches = [&](bool transparent) {
        for (const SceneView::Batch& batch : view.Batches()) {
            if (batch.transparent != transparent) continue;
            const bool anyPattern = options.drawnOnce && !batch.litAtCorners;
            DrawBatch(batch, anyPattern ? kAnyPattern : VariantOf(batch),
                      _sun && (anyPattern || batch.pattern != Pattern::Glow), floorHeight);
            if (_figures.triangles < sentUntil) continue;
            glFlush();
            sentUntil = _figures.triangles + kTrianglesPerPart;
        }
    };
    drawBatches(false);

    // What fills the screen comes late, so that it is only worked out where it shows.
    for (const SceneView::Plane& plane : view.Planes()) DrawPlane(plane);
    if (!background) {
        _shaders.Use("sky", atmosphere.stars > 0);
        _shaders.Set("floorBelow", floorHeight == kNoFloor ? 0 : view.From().Eye().y - floorHeight);
        DrawFromNumbers(GL_TRIANGLES, kSkyVertices);
    }
    glDepthMask(GL_FALSE);

    glEnable(GL_BLEND);
    glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    DrawBlobs(view.Blobs());
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    drawBatches(true);
    _sun.reset();
    // What is drawn after, such as the world's paint, goes on with the depth range and test as they are; the next
    // shadow map does not.
    _depth = DepthRange::Whole;
    if (_drawing) {
        _lastFrame = *_drawing;
        _drawing.reset();
    }
}

void ScenePass::SetView(const Viewpoint& viewpoint, const Atmosphere& atmosphere) {
    const Vec2 halfExtent = viewpoint.HalfExtentAt(1);
    const ViewBlock block{
        .worldToClip = viewpoint.WorldToClip(),
        .worldToShadow = _sun ? _sun->WorldToClip() : Mat4(1),
        .eye = {viewpoint.Eye(), Time::Now()},
        .viewRight = {viewpoint.Rotation() * kRight * halfExtent.x, 0},
        .viewUp = {viewpoint.Rotation() * kUp * halfExtent.y, 0},
        .viewForward = {viewpoint.Forward(), viewpoint.FarPlane()},
        .toSun = {Normalized(atmosphere.toSun),
                  _sun ? 2 * _sun->HalfExtentAt(1).y / static_cast<float>(_shadowMapSide) : 0},
        .sunlight = atmosphere.sunlight.Channels(),
        .ambientAbove = atmosphere.ambientAbove.Channels(),
        .ambientBelow = atmosphere.ambientBelow.Channels(),
        .skyTop = atmosphere.skyTop.WithAlpha(atmosphere.stars).Channels(),
        .skyMiddle = atmosphere.skyMiddle.Channels(),
        .fogColor = atmosphere.fog.Channels(),
        .fogRange = {atmosphere.fogStart, std::max(atmosphere.fogEnd, atmosphere.fogStart + 1), 0, 0}};
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _viewBlock);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);

    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthRangef(_depth == DepthRange::FarHalfTurned ? 1 : 0, _depth == DepthRange::Whole ? 1 : 0.5f);
    glDepthFunc(_depth == DepthRange::FarHalfTurned ? GL_GEQUAL : GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glFrontFace(GL_CW);
}

void ScenePass::DrawBatch(const SceneView::Batch& batch, int variant, bool shadows, float floorHeight) {
    _shaders.Use("model", variant, shadows);
    if (variant == kAnyPattern) _shaders.Set("chosenPattern", static_cast<int>(batch.pattern));
    _shaders.Set("stretchedAxes", StretchedAxes(batch.form.shape));
    _shaders.Set("floorAndEdge", Vec4(batch.mesh ? kNoFloor : floorHeight, LongestEdge(batch.form), 0, 0));
    (batch.mesh ? glDisable : glEnable)(GL_CULL_FACE);
    _figures.triangles += _meshes.Draw(batch);
    ++_figures.drawCalls;
}

void ScenePass::DrawPlane(const SceneView::Plane& plane) {
    const PlaneLook& look = plane.look;
    _shaders.Use("plane", static_cast<int>(look.style), _sun && !look.glows);
    _shaders.Set("heightScaleSpeed", Vec4(plane.height, look.scale, look.speed, 0));
    _shaders.Set("deep", look.deep.Channels());
    _shaders.Set("shallow", look.shallow.Channels());
    _shaders.Set("highlight", look.highlight.Channels());
    _shaders.Set("distant", look.distant.Channels());
    DrawSquare();
}

void ScenePass::DrawBlobs(std::span<const SceneView::Blob> blobs) {
    const auto drawAll = [&](int variant) {
        for (const SceneView::Blob& blob : blobs) {
            _shaders.Use("blob", variant);
            _shaders.Set("centerAndRadius", blob.centerAndRadius);
            _shaders.Set("normalAndOpacity", blob.normalAndOpacity * Vec4(1, 1, 1, _sun ? kBlobShareInSun : 1));
            if (variant == 0) glStencilFunc(blob.onGlass ? GL_ALWAYS : GL_EQUAL, _groundMark, kLastGroundMark);
            DrawSquare();
        }
    };
    // First mark where there is ground, so that a shadow ends at its platform's edge instead of hanging in the air.
    glEnable(GL_STENCIL_TEST);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilFunc(GL_ALWAYS, _groundMark, kLastGroundMark);
    glStencilOp(GL_KEEP, GL_REPLACE, GL_KEEP);
    drawAll(1);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    drawAll(0);
    glDisable(GL_STENCIL_TEST);
}

void ScenePass::DrawSquare() { DrawFromNumbers(GL_TRIANGLE_STRIP, 4); }

void ScenePass::DrawFromNumbers(unsigned mode, int vertices) {
    glDisable(GL_CULL_FACE);
    glBindVertexArray(_noAttributes);
    glDrawArrays(mode, 0, vertices);
    _figures.triangles += mode == GL_TRIANGLES ? vertices / 3 : vertices - 2;
    ++_figures.drawCalls;
}
