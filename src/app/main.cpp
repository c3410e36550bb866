#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

#include "app/command_line.h"
#include "engine/graphics/screen.h"
#include "platform/online/desktop_device.h"
#include "platform/openal_output.h"
#include "platform/window.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kCannotRun = 1;
constexpr int kBadArgument = 2;
/// Holds the frame rate down on a display that does not wait for its refresh.
constexpr int kHighestFrameRate = 165;
constexpr double kMinimizedPollSeconds = 0.2;

/// Set by a signal handler, which runs on whichever of the game's threads the system picks: it takes no lock.
std::atomic<bool> interrupted = false;
static_assert(std::atomic<bool>::is_always_lock_free);

/// A launcher may start the game with its standard streams closed. The next file or connection opened would then take
/// one of their numbers, and whatever is written to standard error (the log's warnings, the libraries' complaints)
/// would land in it: in the display's connection, that hangs the game. Each closed one is kept taken by the null
/// device.
void KeepStandardStreamsTaken() {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        if (fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
        // The lowest free number is the closed stream's own, since those below it are open by now.
        const int sink = open("/dev/null", O_RDWR);
        if (sink >= 0 && sink != stream) close(sink);
    }
}

int Refuse(const std::string& reason, int status) {
    std::fprintf(stderr, "skyhop: %s\n", reason.c_str());
    return status;
}

/// A little short of the target's frame, so that waiting never costs a refresh of a display that runs at that rate.
std::chrono::microseconds ShortestFrame() {
    const int target = Screen::TargetFrameRate();
    return std::chrono::microseconds(980'000 / (target > 0 ? target : kHighestFrameRate));
}

void Play(Engine& engine, Window& window) {
    const std::function<void()> draw = [&] { window.Draw(); };
    Clock::time_point lastFrame = Clock::now();
    while (!interrupted && !window.QuitRequested()) {
        window.PumpEvents();
        engine.SetPaused(window.IsMinimized());
        if (engine.IsPaused()) {
            window.WaitForEvents(kMinimizedPollSeconds);
            lastFrame = Clock::now();
            continue;
        }
        const Clock::time_point now = Clock::now();
        engine.RunFrame(std::chrono::duration<double>(now - std::exchange(lastFrame, now)).count(), draw);
        std::this_thread::sleep_until(now + ShortestFrame());
    }
}

}  // namespace

// An exception that gets this far is a fault, and ends the program with its message rather than a quiet exit code.
int main(int argc, char** argv) {  // NOLINT(bugprone-exception-escape)
    KeepStandardStreamsTaken();
    Result<CommandLine> line = CommandLine::Parse(argc, argv);
    if (!line) return Refuse(line.Error() + " (see --help)", kBadArgument);
    if (line->answer) {
        std::fputs(line->answer->c_str(), stdout);
        return 0;
    }
    // A closed terminal, or the end of the desktop session, hangs up on the game, often while it is quitting.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { interrupted = true; });
    // A terminal or pipe that has gone away, or a file grown past a limit set on the game, is a write that fails: the
    // log drops its line and a save says that it failed. Neither is a reason to end the game.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);

    line->application.engine.seed = std::chrono::system_clock::now().time_since_epoch().count();
    const auto application = Application::Open(line->application);
    if (!application) return Refuse(application.Error(), kCannotRun);
    const auto window = Window::Open(
        {.title = "Skyhop", .width = line->size.width, .height = line->size.height, .fullscreen = line->fullscreen});
    if (!window) return Refuse(window.Error(), kCannotRun);

    Engine& engine = (*application)->GetEngine();
    engine.Provide<GraphicsDevice>((*window)->Device());
    std::shared_ptr<OpenAlOutput> sound = OpenAlOutput::OpenDevice();
    if (!sound) Log::Warning("There is no sound device: the game plays on without sound");
    engine.Provide<AudioOutput>(std::move(sound));
    engine.Provide<DeviceBackEnd>(std::make_shared<DesktopDevice>());
    Play(engine, **window);
    return 0;
}
