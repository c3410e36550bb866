/*
 * Steps the engine by hand, so the tests run on simulated time and the waiting helpers all come
 * down to RunFrames.
 */
#include "support/engine_test.h"

void EngineTest::Restart() {
    // The old engine must be gone before the new one opens the same data folder.
    engine.reset();
    engine = std::make_unique<Engine>(Engine::Options{.dataFolder = dataFolder.Path(), .seed = 1});
}

void EngineTest::RunFrames(int count, double frameSeconds) {
    for (int frame = 0; frame < count; ++frame) engine->RunFrame(frameSeconds);
}

void EngineTest::RunSeconds(double seconds, double frameSeconds) {
    // Rounded to whole frames: 2 s at 0.1 s make 20.
    RunFrames(RoundToInt(seconds / frameSeconds), frameSeconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double maxSeconds) {
    for (double waited = 0; waited < maxSeconds && !condition(); waited += kFrame) RunFrames();
    return condition();
}

SceneObject& EngineTest::AddObject(std::string name, Vec3 position) {
    return Scenes::Current().Add(std::move(name), position);
}

void EngineTest::LoadScene(SceneBuilder builder) {
    Scenes::Register("Test", std::move(builder));
    Scenes::Load("Test");
    RunFrames();
}
