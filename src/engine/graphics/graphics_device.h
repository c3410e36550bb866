#pragma once

#include <filesystem>

#include "engine/core/result.h"
#include "engine/graphics/paint/bitmap.h"

class Sprite;

/// The back end that turns the live scene into pixels. Everything else in graphics is plain data and works without one.
class GraphicsDevice {
public:
    struct Figures {
        int drawCalls = 0;
        int triangles = 0;
    };

    virtual ~GraphicsDevice() = default;

    /// Draws the main camera's view and the screen's painters at Screen::Size(), for the window to present.
    virtual void DrawFrame() = 0;
    /// Draws the same at the best quality, into an image. Changes nothing in the game.
    virtual Result<Bitmap> Capture() = 0;
    /// A sprite's picture at its natural size; for a render target, what its camera sees now.
    virtual Result<Bitmap> Capture(const Sprite& sprite) = 0;
    /// Of the last frame drawn or captured.
    virtual Figures LastFrame() const = 0;
};

/// Writes the screen as JPEG for the extensions "jpg" and "jpeg", else as PNG. Fails when the run has no device.
Status SaveScreenshot(const std::filesystem::path& file);
/// Writes a sprite as PNG, whatever the extension.
Status SaveSprite(const Sprite& sprite, const std::filesystem::path& file);
