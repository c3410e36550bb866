// The game's speed and size, measured in play. The figures are in the counters; each benchmark runs once.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <limits>

#include "content/courses/kit/course.h"
#include "content/courses/map_definition.h"
#include "content/scenes/map_scene.h"
#include "data/scene_type.h"
#include "data/session_info.h"
#include "data/splash_scene_manager.h"
#include "engine/graphics/graphics_device.h"
#include "platform/window.h"
#include "playtest/pilot.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Long enough for all five bots to have set off.
constexpr double kWarmUpSeconds = 10;
constexpr double kSimulatedSeconds = 90;
constexpr double kDrawnSeconds = 12;
constexpr int kWholeFrameRounds = 3;
constexpr int kMapLoads = 100;
constexpr int kLongCourseRepeats = 10;
constexpr int kLongCourseRounds = 3;

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// "VmRSS" is the memory in use, "VmHWM" the most that has been.
double MemoryMiB(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    return 0;
}

struct Play {
    FrameStats frames;
    double processorMsPerFrame = 0;
    double trianglesPerFrame = 0;
};

/// Lets the pilot play the open map, and measures that many seconds of it after the warm-up.
Play MeasurePlay(GameDriver& game, double seconds) {
    struct Enough {};
    const double from = game.SecondsRun() + kWarmUpSeconds;
    std::clock_t processorStart = 0;
    double triangles = 0;
    game.afterFrame = [&] {
        triangles += Engine::Current().BackEnd<GraphicsDevice>()->LastFrame().triangles;
        if (game.SecondsRun() >= from + seconds) throw Enough{};
        if (game.SecondsRun() >= from) return;
        game.TakeFrameStats();
        processorStart = std::clock();
        triangles = 0;
    };
    try {
        Pilot::For(game)->Play();
    } catch (const Enough&) {
    }
    game.afterFrame = nullptr;
    Play play{game.TakeFrameStats()};
    play.processorMsPerFrame =
        1000.0 * static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC / play.frames.Frames();
    play.trianglesPerFrame = triangles / play.frames.Frames();
    return play;
}

/// From the request to the end of the scene's first frame.
double MillisecondsToLoad(GameDriver& game, std::string_view scene) {
    const Clock::time_point start = Clock::now();
    Scenes::Load(scene);
    game.Frame();
    game.Frame();
    return MillisecondsSince(start);
}

void Simulation(benchmark::UserCounters& figures, std::string_view map) {
    GameDriver game;
    game.Open(map);
    figures["buildMs"] = MillisecondsToLoad(game, map);
    const FrameStats frames = MeasurePlay(game, kSimulatedSeconds).frames;
    figures["medianMs"] = frames.Milliseconds(0.5);
    figures["p99Ms"] = frames.Milliseconds(0.99);
    figures["allocations"] = frames.AllocationsPerFrame();
}

/// Every round draws the same frames, since the pilot and the bots play on the game's own clock. Whatever else the
/// machine does only ever slows a round down, so the figures are the quickest round's, with the slowest beside them.
void WholeFrame(benchmark::UserCounters& figures, std::string_view map) {
    Play quickest{.processorMsPerFrame = std::numeric_limits<double>::infinity()};
    double slowest = 0;
    for (int round = 0; round < kWholeFrameRounds; ++round) {
        GameDriver game({.window = true});
        game.Open(map);
        Play play = MeasurePlay(game, kDrawnSeconds);
        slowest = std::max(slowest, play.processorMsPerFrame);
        if (play.processorMsPerFrame < quickest.processorMsPerFrame) quickest = std::move(play);
    }
    figures["medianMs"] = quickest.frames.WholeMilliseconds(0.5);
    figures["p99Ms"] = quickest.frames.WholeMilliseconds(0.99);
    figures["processorMs"] = quickest.processorMsPerFrame;
    figures["slowestProcessorMs"] = slowest;
    figures["triangles"] = quickest.trianglesPerFrame;
}

/// Steps back up to the first pad's height. A map may end lower than it starts, and repeated it would sink, stage by
/// stage, into its deadly floor, where neither the player nor the bots have footing.
struct BackUp {
    static constexpr float kRise = 0.8f;

    void Build(StageBuilder& stage) const {
        for (float below = -stage.ToWorld(stage.cursor).y; below > 0; below -= kRise)
            stage.Hop({.gap = 1.6f, .rise = std::min(below, kRise)});
    }
};

void LongCourse(benchmark::UserCounters& figures, const MapDefinition& usual) {
    MapDefinition longer = usual;
    longer.build = [](Course& course) {
        for (int repeat = 0; repeat < kLongCourseRepeats; ++repeat) {
            if (repeat > 0) course.Stage(BackUp{});
            RunState<MapDefinition>().build(course);
        }
    };
    const auto medianOn = [&usual](const MapDefinition& map) {
        GameDriver game;
        RunState<MapDefinition>() = usual;
        Scenes::Register(ToString(map.scene), [&map](Scene& scene) { BuildMapScene(scene, map); });
        game.Open(ToString(map.scene));
        return MeasurePlay(game, kSimulatedSeconds).frames.Milliseconds(0.5);
    };
    // Turn about, keeping each course's quickest round: whatever else the machine does only ever slows a round down,
    // and at a few hundredths of a millisecond a frame one busy moment moves a median by half.
    double longest = std::numeric_limits<double>::infinity();
    double shortest = longest;
    for (int round = 0; round < kLongCourseRounds; ++round) {
        longest = std::min(longest, medianOn(longer));
        shortest = std::min(shortest, medianOn(usual));
    }
    figures["costRatio"] = longest / shortest;
}

/// On the real clock, as the start-up scene's waits are.
void Launch(benchmark::UserCounters& figures) {
    const TemporaryFolder data;
    for (const char* launch : {"firstSeconds", "laterSeconds"}) {
        const Clock::time_point start = Clock::now();
        const auto application = Application::Open({.engine = {.dataFolder = data.Path()}});
        const auto window = Window::Open({.title = "Skyhop"});
        Engine& engine = (*application)->GetEngine();
        engine.Provide<GraphicsDevice>((*window)->Device());
        bool homeShown = false;
        for (Clock::time_point last = Clock::now(); !homeShown;) {
            (*window)->PumpEvents();
            engine.RunFrame(MillisecondsSince(std::exchange(last, Clock::now())) / 1000, [&] {
                (*window)->Draw();
                homeShown = Scenes::Current().Name() == "Home";
            });
        }
        figures[launch] = MillisecondsSince(start) / 1000;
    }
}

/// Each map is opened through the loading screen, as its card opens it. Long frames keep the waiting short.
void Memory(benchmark::UserCounters& figures) {
    GameDriver game({.window = true, .frameSeconds = 0.1});
    game.Open("Obby");
    const std::span<const MapDefinition> maps = AllMaps();
    for (std::size_t load = 0; load < kMapLoads; ++load) {
        const SceneType map = maps[load % maps.size()].scene;
        SplashSceneManager::Instance().OpenMap(map);
        game.Frame();
        if (!game.WaitUntil([&] { return game.SceneName() == ToString(map); })) throw DriverError("a map did not open");
        game.Wait(0.5);
        // Both readings are taken in the first map, once every map has been seen.
        if (load == maps.size()) figures["earlyMiB"] = MemoryMiB("VmRSS");
        if (load % maps.size() == 0) figures["lateMiB"] = MemoryMiB("VmRSS");
    }
    figures["peakMiB"] = MemoryMiB("VmHWM");
}

void Register(const std::string& name, const std::function<void(benchmark::UserCounters&)>& measure) {
    const auto once = [measure](benchmark::State& state) {
        while (state.KeepRunning()) measure(state.counters);
    };
    benchmark::RegisterBenchmark(name.c_str(), once)->Iterations(1)->Unit(benchmark::kSecond);
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // These two come first, while the process is still fresh.
    Register("Launch", Launch);
    Register("Memory", Memory);
    for (const auto& [kind, measure] : {std::pair{"Simulation", &Simulation}, std::pair{"WholeFrame", &WholeFrame}}) {
        for (const MapDefinition& map : AllMaps()) {
            const std::string name(ToString(map.scene));
            Register(fmt::format("{}/{}", kind, name),
                     [measure = measure, name](auto& figures) { measure(figures, name); });
        }
    }
    for (const MapDefinition& map : AllMaps()) {
        // The other modes are built around one spire, one row of rooms or one worm's ground, which cannot be repeated.
        if (map.mode != GamePlayRoomMode::Default) continue;
        Register("LongCourse/" + ToString(map.scene), [&map](auto& figures) { LongCourse(figures, map); });
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
