#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/scene.h"
#include "playtest/temporary_folder.h"
#include "support/log_recorder.h"

/// A bare engine with an empty live scene and no back ends. The test fails on any logged error that it did not take.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 60;

    EngineTest() { Restart(); }
    ~EngineTest() override { engine.reset(); }

    /// Ends the run and begins another on the same data folder.
    void Restart();
    void RunFrames(int count = 1, double frameSeconds = kFrame);
    void RunSeconds(double seconds, double frameSeconds = kFrame);
    /// False if the condition still does not hold after that long.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds = 10);

    /// A top-level object of the live scene: its components wake as they are added.
    static SceneObject& AddObject(std::string name = "Object", Vec3 position = {});
    /// Changes to a scene made by that builder.
    void LoadScene(SceneBuilder builder);

    LogRecorder log;
    TemporaryFolder dataFolder;
    std::unique_ptr<Engine> engine;
};
