#include "platform/gl/gl_context.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <sched.h>

#include <cstdlib>
#include <string>
#include <string_view>

#ifdef __SANITIZE_ADDRESS__
// The leak checker can tell a graphics driver's own leaks from the game's only while the driver is still loaded.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif

namespace {

constexpr const char* kNoDisplay = "There is no display to open a window on";

bool IsSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value;
}

Failure SdlFailure(const std::string& what) { return {what + ": " + SDL_GetError()}; }

/// The software rasteriser starts a thread for every core it may use, and the game's own thread, which prepares the
/// next frame and sends it, then shares a core with one of them. Leaving it a core of its own made frames both shorter
/// and cheaper in processor time. A graphics card's driver reads no such setting, and one set by hand is kept.
void LeaveTheGameACore() {
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof(cores), &cores) != 0) return;
    const int count = CPU_COUNT(&cores);
    if (count > 1) setenv("LP_NUM_THREADS", std::to_string(count - 1).c_str(), 0);
}

}  // namespace

Result<std::shared_ptr<GlContext>> GlContext::OpenWindow(const Window::Options& options) {
    const bool driverChosen = IsSet("SDL_VIDEODRIVER");
    if (!driverChosen && !IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY")) return Failure{kNoDisplay};
    // Left to itself, SDL falls back on a driver that shows nothing.
    if (!driverChosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, !IsSet("WAYLAND_DISPLAY") ? "x11" : "x11,wayland");

    auto context = std::make_shared<GlContext>();
    const unsigned flags =
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (const Status created = context->Create(options, flags); !created) return Failure{created.Error()};
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    return context;
}

Result<std::shared_ptr<GlContext>> GlContext::OpenOffscreen() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    auto context = std::make_shared<GlContext>();
    if (const Status created = context->Create({.width = 16, .height = 16}, SDL_WINDOW_HIDDEN); !created)
        return Failure{created.Error()};
    return context;
}

GlContext::~GlContext() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Status GlContext::Create(const Window::Options& options, unsigned windowFlags) {
    // Before the driver loads, which is when it reads it.
    LeaveTheGameACore();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    _videoStarted = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!_videoStarted) return SdlFailure(kNoDisplay);

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, SDL_WINDOW_OPENGL | windowFlags);
    if (!_window) return SdlFailure("Could not open a window");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) return SdlFailure("The display cannot do OpenGL ES 3.0");

    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    for (const std::string_view mark : {"llvmpipe", "softpipe", "SwiftShader", "Software"}) {
        _software |= name && std::string_view(name).find(mark) != std::string_view::npos;
    }
    GLint depthBits = 0;
    GLint stencilBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    glGetIntegerv(GL_STENCIL_BITS, &stencilBits);
    _hasDepthAndStencil = depthBits >= 24 && stencilBits > 0;
    return Done{};
}

void GlContext::MakeCurrent() const { SDL_GL_MakeCurrent(_window, _context); }

bool GlContext::CanDrawDirectly(glm::ivec2 size) const { return _hasDepthAndStencil && size == PixelSize(); }

glm::ivec2 GlContext::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}
