/*
 * Launches the game with two scenes of its own, one for the services and one for the course, and
 * enters the course through the same steps after a first launch and a relaunch. The helpers act on
 * the running session and the current scene, so they need Start to have run. Those for jumping
 * move the game on until the player reaches the state they wait for.
 */
#include "support/player_test.h"

#include "content/scenes/services.h"
#include "data/splash_scene_manager.h"
#include "flow/session/check_point.h"
#include "framework/layers.h"

namespace {

constexpr const char* kServicesScene = "TestServices";
constexpr const char* kCourseScene = "TestCourse";

BuiltCourse BuildBareCourse(Scene& scene, int checkPoints, float spacing) {
    SceneObject& root = scene.Add("Course");
    // Centred at -1 and 2 high, which puts the top at 0. Its length of 1400 reaches 700 ahead,
    // past the last of six pads at 500.
    root.AddChild("Floor", {0, -1, 0}).SetLayer(Layers::kGround).Add<Collider>(Shape::Box({400, 2, 1400}));
    BuiltCourse course{.root = root, .checkPointParent = root.AddChild("CheckPoints")};
    for (int i = 0; i < checkPoints; ++i) {
        course.sections.emplace_back(root.AddChild("Section").Add<Map>());
        SceneObject& pad = course.checkPointParent->AddChild("Pad", kForward * spacing * static_cast<float>(i));
        pad.Add<Collider>(Shape::Box({2, 2, 2}), Solidity::Trigger);
        pad.Add<CheckPoint>({.parentGroup = pad,
                             .posPlayer = pad,
                             .showMaps = {course.sections.back()},
                             .off = pad.AddChild("Off"),
                             .on = pad.AddChild("On")});
    }
    return course;
}

}  // namespace

void PlayerTest::Start(const Setup& setup) {
    // Captures the setup by copy, because it runs again on Relaunch, when the caller's object may
    // be gone. The course builder keeps a copy for the same reason.
    const auto prepare = [setup] {
        Engine::Current().Provide<AdNetwork>(std::make_shared<ScriptedAdNetwork>());
        Scenes::Register(kServicesScene, [](Scene& scene) { AddServices(scene.Root()); });
        Scenes::Register(kCourseScene, [setup, map = MapDefinition{SceneType::Obby, setup.mode}](Scene& scene) {
            MapScene built =
                AddPlayCore(scene, map, [&] { return BuildBareCourse(scene, kCheckPoints, kCheckPointSpacing); });
            if (setup.build) setup.build(built);
        });
        Scenes::Load(kServicesScene);
        if (setup.prepare) setup.prepare();
    };
    Launch({.server = setup.server,
            .frameSeconds = setup.frameSeconds,
            .terminalLevel = LogLevel::Error,
            .prepare = prepare});
    EnterCourse();
}

void PlayerTest::Relaunch() {
    game->Restart();
    EnterCourse();
}

void PlayerTest::EnterCourse() {
    game->Wait(0.5);
    // Set before the load, so that Obby is already the current scene when the course is built.
    SplashSceneManager::Instance().SetCurrentScene(SceneType::Obby);
    Scenes::Load(kCourseScene);
    game->Wait(0.3);
}

SceneObject& PlayerTest::AddSolid(Vec3 center, Vec3 size, std::string_view tag) {
    SceneObject& box = Scenes::Current().Add("Solid", center).SetTag(tag).SetLayer(Layers::kGround);
    box.Add<Collider>(Shape::Box(size));
    return box;
}

SceneObject& PlayerTest::AddTrigger(Vec3 center, Vec3 size, std::string_view tag) {
    SceneObject& box = Scenes::Current().Add("Trigger", center).SetTag(tag);
    box.Add<Collider>(Shape::Box(size), Solidity::Trigger);
    return box;
}

void PlayerTest::Jump() {
    game->Key("Space", true);
    game->Key("Space", false);
    // Gives the jump a step to begin. RunToApex would otherwise see no upward speed and stop on
    // the ground.
    game->Wait(Time::kFixedStep);
}

float PlayerTest::RunToApex() {
    float apex = Position().y;
    EXPECT_TRUE(game->WaitUntil([&] {
        // Measured before the speed is tested, so the last position counts too.
        apex = std::max(apex, Position().y);
        return Player().VerticalVelocity() <= 0;
    }));
    return apex;
}

void PlayerTest::RunUntilLanded() {
    // Being grounded is not enough, since a player who is just taking off may still count as
    // grounded.
    EXPECT_TRUE(game->WaitUntil([] { return Player().IsGrounded() && Player().VerticalVelocity() <= 0; }, 30));
    game->Wait(0.1);
}
