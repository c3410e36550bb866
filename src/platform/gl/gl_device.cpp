/*
 * Turns requests for frames and captures into calls on a Renderer, which is built on first use.
 * Drawing and capturing go through Ready, which opens a context if there is none and makes it
 * current. Exceptions from drawing stop here: a capture hands them back as a Failure, a frame logs
 * them.
 */
#include "platform/gl/gl_device.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/graphics/screen.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/renderer.h"

GlDevice::GlDevice(std::shared_ptr<GlContext> context) : _context(std::move(context)) {}

GlDevice::~GlDevice() {
    // The renderer frees its GL objects after this body, so their context must be current by then;
    // _context is declared first and so is let go last.
    if (_renderer) _context->MakeCurrent();
}

void GlDevice::DrawFrame() { Draw(false); }

bool GlDevice::DrawToWindow() { return Draw(true); }

bool GlDevice::Draw(bool mayHoldBack) {
    try {
        Renderer& renderer = Ready();
        return renderer.DrawToWindow(_context->IsSoftware() ? Renderer::Quality::Fast : Renderer::Quality::Best,
                                     _context->CanDrawDirectly(Screen::Size()), mayHoldBack);
    } catch (const std::exception& error) {
        // What fails in one frame fails in the next.
        if (std::exchange(_lastError, error.what()) != error.what()) Log::Error("Cannot draw: {}", error.what());
        return true;
    }
}

Result<Bitmap> GlDevice::Capture() {
    try {
        return Ready().Capture();
    } catch (const std::exception& error) {
        return Failure{error.what()};
    }
}

Result<Bitmap> GlDevice::Capture(const Sprite& sprite) {
    if (!sprite) return Failure{"There is no sprite to capture"};
    try {
        return Ready().Capture(sprite);
    } catch (const std::exception& error) {
        return Failure{error.what()};
    }
}

GraphicsDevice::Figures GlDevice::LastFrame() const { return _renderer ? _renderer->Figures() : Figures{}; }

Renderer& GlDevice::Ready() {
    if (!_context) {
        const auto opened = GlContext::OpenOffscreen();
        if (!opened) throw std::runtime_error(opened.Error());
        _context = *opened;
    }
    _context->MakeCurrent();
    // Building a renderer makes GL objects, so this must follow MakeCurrent.
    if (!_renderer) _renderer = std::make_unique<Renderer>();
    return *_renderer;
}
