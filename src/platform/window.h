#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "engine/graphics/graphics_device.h"

class GlContext;
class GlDevice;

/// The game's resizable desktop window. A frame is PumpEvents, then `engine.RunFrame(seconds, [&] { window.Draw(); })`.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
    };

    /// Fails, in one line, when there is no display or it cannot do OpenGL ES 3.0.
    static Result<std::unique_ptr<Window>> Open(const Options& options);
    ~Window();

    /// For Engine::Provide. It keeps the window's drawing context alive for as long as it is held.
    std::shared_ptr<GraphicsDevice> Device() const;

    /// Passes the mouse, fingers, wheel and keys to the running engine's input, and the window's size to Screen.
    void PumpEvents();
    /// Sleeps until something happens, or for at most that long: for a host that runs no frames while minimised.
    void WaitForEvents(double seconds);
    /// Draws the frame and shows it once nothing in it is held back. Not every display waits for vsync, so the host
    /// limits the frame rate as well.
    void Draw();

    /// The name under which keys reach the engine's input, for a key named in any case ("d", "left shift"); empty
    /// where no key has that name.
    static std::string KeyNamed(std::string_view typed);

    bool QuitRequested() const { return _quitRequested; }
    bool IsMinimized() const { return _minimized; }

private:
    Window(std::shared_ptr<GlContext> context, std::shared_ptr<GlDevice> device);

    std::shared_ptr<GlContext> _context;
    std::shared_ptr<GlDevice> _device;
    bool _quitRequested = false;
    bool _minimized = false;
};
