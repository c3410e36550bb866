#pragma once

#include <memory>
#include <string>

#include "engine/graphics/graphics_device.h"

class GlContext;
class Renderer;

/// The graphics device on OpenGL ES. It serves one run of the engine, and nothing that it makes outlives it.
class GlDevice final : public GraphicsDevice {
public:
    /// Without a context it opens an offscreen one when it first draws.
    explicit GlDevice(std::shared_ptr<GlContext> context = nullptr);
    ~GlDevice() override;

    void DrawFrame() override;
    /// Draws the next frame for the window, and returns whether it is whole and so to be shown.
    bool DrawToWindow();
    Result<Bitmap> Capture() override;
    Result<Bitmap> Capture(const Sprite& sprite) override;
    Figures LastFrame() const override;

private:
    bool Draw(bool mayHoldBack);
    /// Throws when there is no way to draw.
    Renderer& Ready();

    std::shared_ptr<GlContext> _context;
    std::unique_ptr<Renderer> _renderer;
    std::string _lastError;
};
