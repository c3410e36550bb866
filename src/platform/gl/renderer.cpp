#include "platform/gl/renderer.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/canvas/image.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/paint/painting.h"
#include "engine/graphics/screen.h"
#include "engine/graphics/view/studio.h"
#include "engine/scene/scene.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kSamples = 4;
constexpr float kBestDetail = 1.6f;
constexpr float kMostThinning = 4.0f;
/// About what a map needs, so that its first second is not spent finding that out.
constexpr float kFirstThinning = 1.2f;
constexpr int kTriangleBudget = 40'000;
constexpr float kWorldShadowRadius = 26;
constexpr float kPreviewShadowRadius = 7;
constexpr int kWorldShadowSide = 1536;
/// A preview or an icon is small, and a map of the world's size would only add megabytes to the moment it is made.
constexpr int kSmallShadowSide = 1024;
constexpr float kLargestTargetSide = 2048;
constexpr Color kEmptyScreen = 0x24144A;
/// Slow steps in each frame before the first whole one, and how many such frames there may be.
constexpr int kStepsWhileWarmingUp = 1;
constexpr int kMostFramesBeforeWhole = 30;
/// How long a frame in play on the processor may spend making photographs before the rest wait for the next frame. A
/// shop opens with a dozen or more icons and a large preview, which made in one frame held the game up for a fifth of
/// a second; spread out, they arrive while the popup is still growing.
constexpr std::chrono::duration<double, std::milli> kPhotographsPerFrame{10};

void Bind(unsigned framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

bool IsTarget(const Sprite& sprite) { return std::holds_alternative<SpriteSource::Target>(sprite.Source()->content); }

glm::ivec2 SizeAtHeight(Vec2 natural, int height) {
    return {std::max(1, RoundToInt(natural.x / natural.y * static_cast<float>(height))), height};
}

}  // namespace

bool Renderer::DrawToWindow(Quality quality, bool directly, bool mayHoldBack) {
    const bool warmingUp = mayHoldBack && !_wholeFrameShown && _framesBeforeWhole < kMostFramesBeforeWhole;
    if (warmingUp) {
        _shaders.Limit(kStepsWhileWarmingUp);
        ++_framesBeforeWhole;
    }
    // Lifted even when the frame throws, so that a capture is never held back.
    const std::unique_ptr<ShaderLibrary, void (*)(ShaderLibrary*)> limited(
        &_shaders, [](ShaderLibrary* shaders) { shaders->Unlimit(); });
    _sceneIsNew = !std::exchange(_sceneRoot, Scenes::Current().Root());
    if (_sceneIsNew) _thinning = kFirstThinning;
    if (_sceneIsNew && quality == Quality::Fast) ReleaseMemory();
    if (DrawFrame(quality, directly, warmingUp) != 0) _frame.CopyTo(0);
    if (warmingUp && _shaders.HeldBack()) return false;
    // An empty screen, before the first scene paints, has nothing to compile.
    _wholeFrameShown |= mayHoldBack && !_screen.Batches().empty();
    if (const Scene* next = Scenes::HeldBack()) PrepareAPicture(*next);
    return true;
}

void Renderer::PrepareAPicture(const Scene& next) {
    if (_allPreparedUnder == &next.Root()) return;
    for (const Sprite& sprite : Image::ShownUnder(next.Root())) {
        if (!std::holds_alternative<SpriteSource::Photo>(sprite.Source()->content)) continue;
        // At the height that the scene's first frame would make it at, at the least.
        const int height = _sprites.MissingHeight(sprite, 0);
        if (height == 0) continue;
        _sprites.Store(sprite, height, MakePicture(*sprite.Source(), height));
        _scenePass.ReleaseShadowMap();
        return;
    }
    _allPreparedUnder = next.Root();
}

void Renderer::ReleaseMemory() {
    _scenePass.ReleasePrograms();
    _scenePass.ReleaseMeshes();
    _sprites.ReleaseLarge();
    _screenCache.Forget();
    malloc_trim(0);
}

Bitmap Renderer::Capture(Quality quality) {
    DrawFrame(quality, false);
    return _frame.Read();
}

Bitmap Renderer::Capture(const Sprite& sprite) {
    const Vec2 size = sprite.Size();
    const SpriteSource& source = *sprite.Source();
    if (IsTarget(sprite)) DrawTarget(sprite, glm::ivec2(source.size) * 2, Quality::Best);
    const Bitmap whole =
        IsTarget(sprite) ? _sprites.TargetOf(sprite).Read(2) : MakePicture(source, RoundToInt(source.size.y));
    return whole.Cropped(glm::round(Vec2(sprite.Window()) * source.size), size);
}

unsigned Renderer::DrawFrame(Quality quality, bool mayUseWindow, bool warmingUp) {
    _figures = {};
    const glm::ivec2 size = Screen::Size();
    const bool best = quality == Quality::Best;
    const Camera* camera = Camera::Main();
    // A scene's first frame is still behind its loading screen, and makes all it needs at once; warming up has a
    // limit of its own.
    _photographTime = best || _sceneIsNew || warmingUp ? std::nullopt : std::optional(Clock::duration{});
    _picturesHeldBack = false;

    _mainView.Begin({.viewpoint = camera ? camera->View() : Viewpoint(),
                     .pixels = size,
                     .detail = best ? kBestDetail : 1,
                     .thinning = best ? 0 : _thinning,
                     .cornerLight = !best});
    if (camera) _mainView.AddScene(camera->settings.layers);
    // While the loading screen is still up, so that no program is compiled in the middle of a jump.
    if (std::exchange(_sceneIsNew, false) && camera) _mainView.AddUnseenSamples();
    _mainView.Finish();
    _screen.Reset(size);
    Painting::PaintScreen(_screen);
    for (const DrawList* list : {&_mainView.Paint(), &std::as_const(_screen)}) {
        MakePictures(*list);
        DrawTargets(*list, quality);
    }

    _studio = {};
    if (!best) _scenePass.ReleaseShadowMap();
    if (best) _screenCache.Forget();
    // A screen with parts held back must not be kept as it is.
    const bool screenKept = !best && !warmingUp && !_picturesHeldBack && _screenCache.Update(_screen, size);

    const Atmosphere atmosphere = _mainView.Sky().value_or(Atmosphere{});
    const bool refined = best && !_mainView.Batches().empty();
    const bool onWindow = mayUseWindow && !refined;
    if (!onWindow) _frame.Resize(size);
    const unsigned frame = onWindow ? 0 : _frame.Id();
    if (refined) {
        DrawSunShadows(*camera, kWorldShadowRadius, kWorldShadowSide, atmosphere);
        _multisampled.Resize(size, kSamples);
    }

    const int trianglesBefore = _figures.triangles;
    const Color background = camera ? camera->settings.background.WithAlpha(1) : kEmptyScreen;
    Bind(refined ? _multisampled.Id() : frame, size);
    _scenePass.Draw(_mainView, atmosphere, _mainView.Sky() ? std::nullopt : std::optional(background),
                    {.overLastFrame = !best});
    _paintPass.Draw(_mainView.Paint());
    if (refined) _multisampled.CopyTo(frame);
    if (!best) KeepToBudget(_figures.triangles - trianglesBefore);

    Bind(frame, size);
    if (screenKept) {
        _screenCache.Draw();
    } else {
        _paintPass.Draw(_screen);
    }
    // Frames in play keep what they free, for the next frame to reuse. What compiling, or building and photographing
    // for a scene held back, freed is not soon asked for again; it is handed back, so that what comes next does not
    // come on top of it. A frame in play seldom does either.
    if (_shaders.ReleaseCompiler() || Scenes::HeldBack()) malloc_trim(0);
    return frame;
}

void Renderer::KeepToBudget(int triangles) {
    // Slowly, and with a dead band, so that shapes do not flicker between two meshes.
    if (triangles > kTriangleBudget) _thinning += 0.04f;
    if (triangles < kTriangleBudget * 7 / 8) _thinning -= 0.02f;
    _thinning = std::clamp(_thinning, 0.0f, kMostThinning);
}

void Renderer::DrawSunShadows(const Camera& camera, float radius, int side, const Atmosphere& atmosphere) {
    const Viewpoint viewpoint = camera.View();
    _sunView.Begin(
        ScenePass::SunView(viewpoint.Eye() + viewpoint.Forward() * radius * 0.75f, radius, atmosphere.toSun, side));
    _sunView.AddScene(camera.settings.layers);
    _sunView.Finish();
    _scenePass.DrawShadowMap(_sunView);
}

void Renderer::MakePictures(const DrawList& list) {
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!batch.sprite || IsTarget(batch.sprite)) continue;
        const int height = _sprites.MissingHeight(batch.sprite, batch.pixelHeight);
        const bool isPhoto = std::holds_alternative<SpriteSource::Photo>(batch.sprite.Source()->content);
        if (height == 0) continue;
        if (isPhoto && _photographTime && *_photographTime >= kPhotographsPerFrame) {
            _picturesHeldBack = true;
            continue;
        }
        if (isPhoto && !_shaders.TakeStep()) continue;
        const Clock::time_point start = Clock::now();
        _sprites.Store(batch.sprite, height, MakePicture(*batch.sprite.Source(), height));
        if (isPhoto && _photographTime) *_photographTime += Clock::now() - start;
    }
}

void Renderer::DrawTargets(const DrawList& list, Quality quality) {
    for (const DrawList::Batch& batch : list.Batches()) {
        if (!batch.sprite || !IsTarget(batch.sprite)) continue;
        // At about twice the size shown, which smooths its edges; in steps, so that it is seldom made anew.
        const Vec2 natural = batch.sprite.Source()->size;
        const float scale = std::max(2.0f, std::ceil(batch.pixelHeight / natural.y * 2 - 0.4f));
        DrawTarget(batch.sprite, natural * std::min(scale, kLargestTargetSide / std::max(natural.x, natural.y)),
                   quality);
    }
}

void Renderer::DrawTarget(const Sprite& sprite, glm::ivec2 size, Quality quality) {
    const Camera* camera = Camera::Filling(sprite);
    _targetView.Begin({.viewpoint = camera ? camera->View() : Viewpoint(), .pixels = size, .detail = 0.7f});
    if (camera) _targetView.AddScene(camera->settings.layers);
    _targetView.Finish();
    MakePictures(_targetView.Paint());

    const Atmosphere light = Studio::Light(_targetView.From());
    if (camera && quality == Quality::Best) DrawSunShadows(*camera, kPreviewShadowRadius, kSmallShadowSide, light);
    Framebuffer& target = _sprites.TargetOf(sprite);
    target.Resize(glm::max(size, 1));
    Bind(target.Id(), target.Size());
    _scenePass.Draw(_targetView, light, kClear, {});
    _paintPass.Draw(_targetView.Paint());
}

Bitmap Renderer::MakePicture(const SpriteSource& source, int height) {
    if (const auto* bitmap = std::get_if<Bitmap>(&source.content)) return *bitmap;
    if (const auto* photo = std::get_if<SpriteSource::Photo>(&source.content)) return Photograph(*photo, height);
    const auto* packed = std::get_if<SpriteSource::Packed>(&source.content);
    Result<Bitmap> drawn = packed ? Bitmap::Decode(packed->file)
                                  : Bitmap::FromSvg(std::get<SpriteSource::Drawing>(source.content).svg, 0, height);
    return drawn ? std::move(*drawn) : Bitmap(1, 1);
}

Bitmap Renderer::Photograph(const SpriteSource::Photo& photo, int height) {
    Model model;
    RunGuarded([&] { model = photo.build(); });
    const int supersampling = height <= 200 ? 3 : 2;
    const glm::ivec2 size = SizeAtHeight(photo.view.size, height) * supersampling;
    const auto gather = [&](SceneView& view, const SceneView::Setup& setup) {
        view.Begin(setup);
        view.AddModel(model, Mat4(1));
        view.Finish();
    };
    gather(_iconView, {.viewpoint = Studio::Frame(model, photo.view), .pixels = size});

    // An icon is made once, so it is no part of the frame's figures.
    const GraphicsDevice::Figures figures = _figures;
    const Atmosphere light = Studio::Light(_iconView.From());
    if (photo.view.shadows && model) {
        gather(_sunView,
               ScenePass::SunView(model.Extent().Center(), model.Radius() * 2.5f, light.toSun, kSmallShadowSide));
        _scenePass.DrawShadowMap(_sunView);
    }
    _studio.Resize(size);
    Bind(_studio.Id(), size);
    _scenePass.Draw(_iconView, light, kClear, {.drawnOnce = true});
    _figures = figures;

    Bitmap picture = _studio.Read(supersampling);
    const float outline = photo.view.outline * static_cast<float>(height) / photo.view.size.y;
    if (outline > 0) Studio::AddOutline(picture, outline, photo.view.outlineColor);
    return picture;
}
