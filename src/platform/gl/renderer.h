#pragma once

#include <chrono>
#include <optional>

#include "platform/gl/paint_pass.h"
#include "platform/gl/scene_pass.h"
#include "platform/gl/screen_cache.h"

class Camera;
class Scene;

/// Puts a frame together: first the icons and previews that it shows, then the world, then the screen's painters.
/// Its context must be current. What the device cannot do is thrown.
class Renderer {
public:
    enum class Quality {
        Fast,  ///< No sun shadows or multisampling, and detail gives way to keep within a budget of triangles.
        Best,
    };

    /// Returns whether the frame is whole, and so to be shown. Until the window has shown a whole frame with
    /// something painted on it, and only if `mayHoldBack`, each frame compiles one program or makes one photograph at
    /// most and holds back what needs more. On a software rasteriser with nothing compiled yet, the first frame would
    /// otherwise take over half a second, and the start-up screen, whose waits count no frame as longer than a
    /// quarter of a second, would fall behind by the rest.
    bool DrawToWindow(Quality quality, bool directly, bool mayHoldBack);
    Bitmap Capture(Quality quality = Quality::Best);
    Bitmap Capture(const Sprite& sprite);
    GraphicsDevice::Figures Figures() const { return _figures; }

private:
    /// Returns the framebuffer that holds the frame: 0, the window's, if that may be used and is good enough.
    unsigned DrawFrame(Quality quality, bool mayUseWindow, bool warmingUp = false);
    /// Gives back what the last scene needed. In software, each program holds megabytes.
    void ReleaseMemory();
    /// Photographs one of the pictures that a scene held back by a loading screen will show, if one is still missing.
    /// Made in its first frame instead, they would hold that frame up for a quarter of a second, and on a software
    /// rasteriser with nothing compiled yet for more, while the loading screen has time to spare.
    void PrepareAPicture(const Scene& next);
    void KeepToBudget(int triangles);
    void DrawSunShadows(const Camera& camera, float radius, int side, const Atmosphere& atmosphere);
    void MakePictures(const DrawList& list);
    void DrawTargets(const DrawList& list, Quality quality);
    void DrawTarget(const Sprite& sprite, glm::ivec2 size, Quality quality);
    Bitmap MakePicture(const SpriteSource& source, int height);
    Bitmap Photograph(const SpriteSource::Photo& photo, int height);

    GraphicsDevice::Figures _figures;
    ShaderLibrary _shaders;
    SpriteTextures _sprites;
    ScenePass _scenePass{_shaders, _figures};
    PaintPass _paintPass{_shaders, _sprites, _figures};
    ScreenCache _screenCache{_shaders, _paintPass, _figures};

    SceneView _mainView;
    SceneView _targetView;
    SceneView _iconView;
    SceneView _sunView;
    DrawList _screen;
    Framebuffer _frame;
    Framebuffer _multisampled;
    Framebuffer _studio;
    float _thinning = 0;
    Ref<SceneObject> _sceneRoot;  ///< Of the scene last drawn to the window.
    bool _sceneIsNew = false;
    int _framesBeforeWhole = 0;  ///< Drawn to the window with slow steps limited, before the first whole one.
    bool _wholeFrameShown = false;
    Ref<SceneObject> _allPreparedUnder;  ///< The root of the held-back scene whose pictures are all made.
    /// Spent on photographs in this frame, when they are limited.
    std::optional<std::chrono::steady_clock::duration> _photographTime;
    bool _picturesHeldBack = false;  ///< Whether a picture this frame shows waits for a later frame.
};
