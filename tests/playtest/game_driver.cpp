/*
 * Launches the game in this process and steps it frame by frame on a clock that advances by a
 * fixed amount per frame. Input is pushed into the engine's queue and followed by a frame, so that
 * the game has handled it when the call returns. Waits, taps and touches all come down to Frame,
 * which measures the work, moves the clock and then calls afterFrame. What cannot be done surfaces
 * as a DriverError.
 */
#include "playtest/game_driver.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/graphics/screen.h"
#include "engine/input/input.h"
#include "engine/scene/background.h"
#include "engine/scene/scene.h"
#include "platform/offscreen_graphics.h"
#include "platform/window.h"

namespace {

/// Apart from the fingers that a script or the pilot is holding down.
constexpr int kTapFinger = 99;

template <class T>
T Checked(Result<T> result) {
    if (!result) throw DriverError(result.Error());
    return std::move(*result);
}

}  // namespace

GameDriver::GameDriver() : GameDriver(Options{}) {}

GameDriver::GameDriver(Options options) : _options(std::move(options)) {
    // The chosen path is stored in the options, so a restart finds it filled in and uses the same
    // folder, which lives as long as the driver.
    if (_options.dataFolder.empty()) _options.dataFolder = _throwAwayFolder.emplace().Path();
    Launch();
}

// Defined here, where Window is a complete type, because the header only declares it and
// unique_ptr has to delete it.
GameDriver::~GameDriver() = default;

void GameDriver::Launch() {
    _application = Checked(Application::Open({
        .engine = {.dataFolder = _options.dataFolder, .seed = _options.seed, .developer = _options.developer},
        .server = _options.server,
        .terminalLevel = _options.terminalLevel,
    }));
    const auto [width, height] = _options.size;
    if (_options.window) {
        _window = Checked(Window::Open({.title = "Skyhop playtest", .width = width, .height = height, .vsync = false}));
    }
    Engine::Current().Provide<GraphicsDevice>(_window ? _window->Device() : MakeOffscreenGraphics());
    Screen::SetSize(width, height);
    // By now the engine has its graphics device and the screen its size, and no frame has run yet.
    if (_options.prepare) _options.prepare();
    _secondsRun = 0;
    Frame();
}

void GameDriver::Restart() {
    // The application goes first, while the window whose device it was given still exists. The
    // order of the members gives the destructor the same sequence.
    _application.reset();
    _window.reset();
    Launch();
}

void GameDriver::Frame() {
    // The virtual clock could otherwise race through many seconds while background work has had
    // only a moment of real time.
    if (Background::IsBusy()) std::this_thread::sleep_for(std::chrono::duration<double>(_options.frameSeconds));
    std::function<void()> draw;
    if (_window) {
        _window->PumpEvents();
        // Drawing to the window happens inside the measured frame, so its cost is taken out of the
        // plain figures and stays in the whole ones.
        draw = [this] { _stats.LeaveOut([this] { _window->Draw(); }); };
    }
    _stats.Measure([&] { Engine::Current().RunFrame(_options.frameSeconds, draw); });
    _secondsRun += _options.frameSeconds;
    if (afterFrame) afterFrame();
}

void GameDriver::Wait(double seconds) {
    // Rounded to whole frames: 0.35 seconds at 60 frames a second is 21 frames, and less than half
    // a frame runs none.
    for (int frames = RoundToInt(seconds / _options.frameSeconds); frames > 0; --frames) Frame();
}

bool GameDriver::WaitUntil(const std::function<bool()>& condition, double maxSeconds) {
    // The condition is tested before the deadline, so one that comes true in the last frame still
    // counts.
    for (const double deadline = _secondsRun + maxSeconds; !condition(); Frame()) {
        if (_secondsRun >= deadline) return false;
    }
    return true;
}

void GameDriver::Tap(std::string_view name) {
    std::string listed;
    for (const Pressable& button : Buttons()) {
        listed += " " + button.name;
        if (button.name != name) continue;
        // Press and release get a frame each, and both use the point listed before the press, even
        // if the button has moved since.
        Input::PushFingerDown(kTapFinger, button.point);
        Frame();
        Input::PushFingerUp(kTapFinger, button.point);
        Frame();
        return;
    }
    throw DriverError(fmt::format("there is no button {} to press; there are:{}", name, listed));
}

void GameDriver::TapWhenShown(std::string_view name, double maxSeconds) {
    // The result can be ignored: if the time runs out, Tap throws and lists the buttons that are
    // there.
    WaitUntil([&] { return HasButton(name); }, maxSeconds);
    // A popup that is still popping in would move the button from under the finger.
    Wait(0.35);
    Tap(name);
}

void GameDriver::Touch(int id, Finger event, Vec2 point) {
    // Input counts y from the bottom: on a screen 720 high, a y of 100 becomes 620.
    const Vec2 fromBottom(point.x, Screen::Size().y - point.y);
    if (event == Finger::Down) Input::PushFingerDown(id, fromBottom);
    if (event == Finger::Move) Input::PushFingerMove(id, fromBottom);
    if (event == Finger::Up) Input::PushFingerUp(id, fromBottom);
    Frame();
}

void GameDriver::Key(std::string_view name, bool down) {
    Input::PushKey(name, down);
    Frame();
}

void GameDriver::CloseAdvert() {
    if (Advert()) TapWhenShown("Advert/Close");
}

bool GameDriver::CloseSomething() {
    for (const Pressable& button : Buttons()) {
        if (!button.name.ends_with("/Close")) continue;
        Tap(button.name);
        return true;
    }
    return false;
}

std::string GameDriver::SceneName() const { return Scenes::Current().Name(); }

bool GameDriver::HasButton(std::string_view name) const {
    return std::ranges::any_of(Buttons(), [&](const Pressable& button) { return button.name == name; });
}

bool GameDriver::ShowsText(std::string_view part) const {
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(part) != std::string::npos; });
}

void GameDriver::Shot(const std::filesystem::path& file) { Checked(SaveScreenshot(file)); }
