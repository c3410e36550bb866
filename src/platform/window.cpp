#include "platform/window.h"

#include <SDL.h>

#include <climits>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "platform/gl/gl_context.h"
#include "platform/gl/gl_device.h"

namespace {

constexpr glm::ivec2 kSmallestSize{320, 180};

/// From a share of the window, measured from its top left.
Vec2 ToScreenPoint(Vec2 share) { return Vec2(share.x, 1 - share.y) * Screen::Size(); }

void PassMouseButton(const SDL_MouseButtonEvent& event, Vec2 point) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) Input::PushMouseButton(MouseButton::Left, down, point);
    if (event.button == SDL_BUTTON_RIGHT) Input::PushMouseButton(MouseButton::Right, down, point);
    if (event.button == SDL_BUTTON_MIDDLE) Input::PushMouseButton(MouseButton::Middle, down, point);
}

void PassFinger(const SDL_TouchFingerEvent& event) {
    // A touchpad reports its fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const int finger = static_cast<int>(event.fingerId & INT_MAX);
    const Vec2 point = ToScreenPoint({event.x, event.y});
    if (event.type == SDL_FINGERDOWN) Input::PushFingerDown(finger, point);
    if (event.type == SDL_FINGERMOTION) Input::PushFingerMove(finger, point);
    if (event.type == SDL_FINGERUP) Input::PushFingerUp(finger, point);
}

/// On a high-DPI display the mouse moves in units larger than pixels, which `windowSize` is measured in.
void PassInput(const SDL_Event& event, Vec2 windowSize) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            return Input::PushMouseMove(ToScreenPoint(Vec2(event.motion.x, event.motion.y) / windowSize));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return PassMouseButton(event.button, ToScreenPoint(Vec2(event.button.x, event.button.y) / windowSize));
        case SDL_MOUSEWHEEL:
            return Input::PushWheel(event.wheel.preciseY);
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return PassFinger(event.tfinger);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // By their place on the keyboard, so that W A S D lie together in every layout.
            return Input::PushKey(SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::PushFocusLost();
            return;
        default:
            return;
    }
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const Options& options) {
    const auto context = GlContext::OpenWindow(options);
    if (!context) return Failure{context.Error()};
    // Never above the size asked for, which the window would otherwise be stretched to.
    const glm::ivec2 smallest = glm::min(kSmallestSize, glm::ivec2(options.width, options.height));
    SDL_SetWindowMinimumSize((*context)->Handle(), smallest.x, smallest.y);
    // Nothing is typed, and an input method would swallow held keys.
    SDL_StopTextInput();
    return std::unique_ptr<Window>(new Window(*context, std::make_shared<GlDevice>(*context)));
}

Window::Window(std::shared_ptr<GlContext> context, std::shared_ptr<GlDevice> device)
    : _context(std::move(context)), _device(std::move(device)) {}

Window::~Window() = default;

std::shared_ptr<GraphicsDevice> Window::Device() const { return _device; }

void Window::PumpEvents() {
    SDL_PumpEvents();
    const glm::ivec2 pixels = _context->PixelSize();
    Screen::SetSize(pixels.x, pixels.y);
    glm::ivec2 size;
    SDL_GetWindowSize(_context->Handle(), &size.x, &size.y);

    for (SDL_Event event; SDL_PollEvent(&event);) {
        _quitRequested |= event.type == SDL_QUIT;
        PassInput(event, glm::max(size, 1));
    }
    _minimized = SDL_GetWindowFlags(_context->Handle()) & SDL_WINDOW_MINIMIZED;
    const bool mayDim = Screen::SleepTimeoutSetting() == Screen::SleepTimeout::SystemSetting;
    if (mayDim != static_cast<bool>(SDL_IsScreenSaverEnabled()))
        (mayDim ? SDL_EnableScreenSaver : SDL_DisableScreenSaver)();
}

std::string Window::KeyNamed(std::string_view typed) {
    const SDL_Scancode key = SDL_GetScancodeFromName(std::string(typed).c_str());
    return key == SDL_SCANCODE_UNKNOWN ? std::string() : SDL_GetScancodeName(key);
}

void Window::WaitForEvents(double seconds) { SDL_WaitEventTimeout(nullptr, RoundToInt(seconds * 1000)); }

void Window::Draw() {
    // A frame with parts held back is not shown: the window keeps what it showed before.
    if (_device->DrawToWindow()) SDL_GL_SwapWindow(_context->Handle());
}
