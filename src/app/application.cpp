#include "app/application.h"

#include <fmt/chrono.h>
#include <malloc.h>

#include <cstdio>
#include <ctime>
#include <ranges>

#include "content/adverts/house_ad_network.h"
#include "content/content.h"
#include "engine/core/files.h"
#include "engine/scene/scene.h"
#include "platform/online/open_server.h"
#include "platform/preference_database.h"

namespace {

constexpr std::size_t kMaxLogBytes = 1 << 20;

const char* Prefix(LogLevel level) {
    if (level == LogLevel::Error) return "error: ";
    return level == LogLevel::Warning ? "warning: " : "";
}

LogTap::Listener WriteLog(const Application::Options& options) {
    return [file = options.engine.dataFolder / "skyhop.log", terminalLevel = options.terminalLevel](
               LogLevel level, std::string_view message) {
        const std::string line = fmt::format("{}{}", Prefix(level), message);
        if (level >= terminalLevel) std::fprintf(stderr, "%s\n", line.c_str());
        // Each line of a message that has several gets the time and level, so that a reader who looks for the errors,
        // or for what happened when, finds all of it.
        const std::string stamp = fmt::format("{:%F %T} {}", fmt::localtime(std::time(nullptr)), Prefix(level));
        for (const auto piece : std::views::split(message, '\n')) {
            // There is nowhere to report that the log itself cannot be written.
            std::ignore = Files::AppendLine(file, stamp + std::string(piece.begin(), piece.end()), kMaxLogBytes);
        }
    };
}

/// The software rasteriser frees and asks for megabytes in every frame, and handing them back to the system each time
/// costs several times the frame itself.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
}

/// What the frames freed and kept is handed back once, just before a scene is built: the build asks for the most memory
/// at once, and would otherwise come on top of all that is kept.
class ReturnFreedMemoryBeforeBuild final : public FrameSystem {
    void OnSceneBuild() override { malloc_trim(0); }
};

}  // namespace

Application::Application(const Options& options) : _logWriter(WriteLog(options)), _engine(options.engine) {}

Result<std::unique_ptr<Application>> Application::Open(const Options& options) {
    KeepFreedMemory();
    std::unique_ptr<Application> application(new Application(options));
    Engine& engine = application->_engine;
    engine.State<ReturnFreedMemoryBeforeBuild>();

    auto store = OpenPreferenceDatabase(engine.DataFolder());
    if (!store) return Failure{store.Error()};
    engine.Provide<PreferenceStore>(*store);
    engine.Provide<Server>(OpenServer(options.server, engine.AssetFolder()));
    engine.Provide<AdNetwork>(std::make_shared<HouseAdNetwork>());

    RegisterContent();
    Scenes::Load("Startup");
    return application;
}
