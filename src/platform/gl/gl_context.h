#pragma once

#include <memory>

#include "platform/window.h"

struct SDL_Window;

/// An OpenGL ES 3.0 context and the window, seen or not, that it belongs to.
class GlContext {
public:
    static Result<std::shared_ptr<GlContext>> OpenWindow(const Window::Options& options);
    static Result<std::shared_ptr<GlContext>> OpenOffscreen();

    GlContext() = default;
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    SDL_Window* Handle() const { return _window; }
    void MakeCurrent() const;
    /// Drawn by the processor, where shadow maps and multisampling cost too much.
    bool IsSoftware() const { return _software; }
    /// Whether the window's own buffers have the size, depth and stencil to draw a frame straight into.
    bool CanDrawDirectly(glm::ivec2 size) const;
    glm::ivec2 PixelSize() const;

private:
    Status Create(const Window::Options& options, unsigned windowFlags);

    bool _videoStarted = false;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _software = false;
    bool _hasDepthAndStencil = false;
};
