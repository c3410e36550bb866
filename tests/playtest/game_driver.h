#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "engine/canvas/canvas_queries.h"
#include "engine/core/json.h"
#include "playtest/frame_stats.h"
#include "playtest/temporary_folder.h"

class Window;

/// What was asked of the driver could not be done.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays the whole game from outside, through the input that a player has, on a virtual clock. Its points are pixels
/// from the top left.
class GameDriver {
public:
    struct Options {
        std::filesystem::path dataFolder;  ///< Empty for a throw-away one.
        std::string server;
        WindowSize size;
        bool developer = false;
        std::uint64_t seed = 1;
        bool window = false;  ///< Opens the real window and presents every frame.
        double frameSeconds = 1.0 / 60;
        LogLevel terminalLevel = LogLevel::Warning;
        /// Runs at each launch before the first frame: the place to provide a scripted back end, store a saved value,
        /// or register and load a scene in place of the start-up scene.
        std::function<void()> prepare;
    };
    enum class Finger { Down, Move, Up };

    GameDriver();
    explicit GameDriver(Options options);
    ~GameDriver();

    /// Quits as the game does and launches again on the same data folder.
    void Restart();
    const std::filesystem::path& DataFolder() const { return _options.dataFolder; }

    // Time.

    void Frame();
    void Wait(double seconds);
    /// False if the condition still does not hold after that long.
    bool WaitUntil(const std::function<bool()>& condition, double maxSeconds = 10);
    double FrameSeconds() const { return _options.frameSeconds; }
    /// Of all frames since launch, whatever the game's clocks did.
    double SecondsRun() const { return _secondsRun; }

    // Input.

    /// Throws unless that button is listed.
    void Tap(std::string_view name);
    /// Waits for the button to be listed first.
    void TapWhenShown(std::string_view name, double maxSeconds = 10);
    /// These two then run one frame.
    void Touch(int id, Finger event, Vec2 point);
    void Key(std::string_view name, bool down);
    /// Waits out the full-screen advert that is showing, if any, and closes it.
    void CloseAdvert();
    /// Taps the `Close` of whatever popup or advert is open. False when there is none to press.
    bool CloseSomething();
    /// Reaches that map by taps, from wherever the game is.
    void Open(std::string_view map);
    /// The one shortcut.
    void Place(Vec3 position);

    // What there is to see.

    std::string SceneName() const;
    std::vector<Pressable> Buttons() const { return CanvasQueries::Pressables(); }
    bool HasButton(std::string_view name) const;
    std::vector<std::string> Texts() const { return CanvasQueries::ScreenTexts(); }
    /// Whether some text on the screen contains that.
    bool ShowsText(std::string_view part) const;
    /// The full-screen format that is showing.
    std::optional<std::string> Advert() const;
    int Errors() const { return _errors; }
    Json State() const;
    Json Find(std::string_view type) const;
    void Shot(const std::filesystem::path& file);
    /// The figures since the last call.
    Json TakeStats();
    FrameStats TakeFrameStats() { return std::exchange(_stats, {}); }

    /// Called after every frame. It may throw to break off whatever is running the frames.
    std::function<void()> afterFrame;

private:
    void Launch();
    void ReachHome();

    Options _options;
    std::optional<TemporaryFolder> _throwAwayFolder;
    int _errors = 0;
    LogTap _errorCounter{[this](LogLevel level, std::string_view) { _errors += level == LogLevel::Error; }};
    std::unique_ptr<Window> _window;
    std::unique_ptr<Application> _application;
    FrameStats _stats;
    double _secondsRun = 0;
};
