/*
 * Checks what is switched off when it is far away or out of view: animators, queued objects,
 * distant scenery and signs. ObjectManagerTest sets up a bare scene with a camera and lets an
 * ObjectManager serve the figures, while DistanceGroupTest moves a running game about and reads
 * the active state after each move.
 */
#include "course/visibility/animator_visibility.h"
#include "course/visibility/camera_vitual_manager.h"
#include "course/visibility/far_sleepers.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "support/engine_test.h"
#include "support/player_test.h"

namespace {

class ObjectManagerTest : public EngineTest {
protected:
    // The camera comes first because the figures are judged by their distance from it and by its
    // view.
    ObjectManagerTest() { AddObject("Camera").Add<Camera>(); }

    static Animator& AddFigure(Vec3 at, AnimatorVisibility::Settings settings = {}) {
        SceneObject& figure = AddObject("Figure", at);
        auto& animator = figure.Add<Animator>();
        figure.Add<AnimatorVisibility>(settings);
        return animator;
    }
};

TEST_F(ObjectManagerTest, RunsOnlyAnimatorsThatAreNearAndOnScreen) {
    Animator& gone = AddFigure({0, 0, 5});
    const Animator& near = AddFigure({0, 0, 10});
    const Animator& far = AddFigure({0, 0, 25});
    // Stands where the figure before it stands, but its own limit of 28 replaces the manager's
    // default, so 25 is near enough.
    const Animator& farSighted = AddFigure({0, 0, 25}, {.useManagerDefault = false, .cullDistance = 28});
    const Animator& behind = AddFigure({0, 0, -5});
    const Animator& culled = AddFigure({0, 0, -5}, {.cullMethod = AnimatorVisibility::CullMethod::CullMode});
    // Without a manager the visibility component keeps its animator off, so the later checks show
    // the manager's work.
    EXPECT_FALSE(near.IsEnabled());

    auto& manager = AddObject("First").Add<ObjectManager>();
    AddObject("Second").Add<ObjectManager>();
    EXPECT_EQ(log.TakeWarnings("keeping First, ignoring Second."), 1);
    RunFrames();
    EXPECT_TRUE(near.IsEnabled() && farSighted.IsEnabled() && culled.IsEnabled());
    EXPECT_FALSE(far.IsEnabled() || behind.IsEnabled());
    EXPECT_EQ(culled.Culling(), AnimatorCulling::Stop);

    // The last target takes the place of the one that goes, and must still be served.
    gone.Object().DestroyNow();
    // At 0, being off screen no longer counts against the figures five units behind the camera:
    // one is enabled, the other goes from Stop to SkipPose.
    manager.settings.viewportCheckDistance = 0;
    RunFrames();
    EXPECT_TRUE(behind.IsEnabled());
    EXPECT_EQ(culled.Culling(), AnimatorCulling::SkipPose);
}

TEST_F(ObjectManagerTest, SpreadsActivationsOverFrames) {
    auto& manager = AddObject().Add<ObjectManager>({.maxObjectSetActivePerFrame = 2});
    SceneObject& parent = AddObject();
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(manager.TryActivateObjectVisibilityTarget(parent.AddChild("Child").SetActive(false)), i < 2);
    }
    // Children 2 to 5 are waiting. With 2 withdrawn the next frame's two places go to 3 and 4;
    // otherwise 4 would still be asleep.
    manager.CancelPendingObjectActivation(parent.Child(2));
    RunFrames();
    EXPECT_TRUE(parent.Child(4).IsActive());
    EXPECT_FALSE(parent.Child(5).IsActive());
    RunFrames();
    EXPECT_TRUE(parent.Child(5).IsActive());
    EXPECT_FALSE(parent.Child(2).IsActive());
}

class DistanceGroupTest : public PlayerTest {};

TEST_F(DistanceGroupTest, FarDecorationSleepsAndIsAwakeBeforeItCanBeSeen) {
    Start();
    SceneObject& windmill = Scenes::Current().Add("Windmill", {0, 40, 200});
    Scenes::Current().Add("Scenery").Add<FarSleepers>().Add(windmill, 100);
    // At z = 90 and 310 the windmill is 110 away along z, beyond the 100 it was added with, yet it
    // must be awake. At 0 and 400 it is 200 away.
    for (const auto& [z, awake] : {std::pair{0.0f, false}, {90.0f, true}, {310.0f, true}, {400.0f, false}}) {
        game->Place({0, 0, z});
        game->Frame();
        EXPECT_EQ(windmill.IsActive(), awake) << z;
    }
}

TEST_F(DistanceGroupTest, ShowsAGroupOnlyWithinItsBandAndTurnsItsBillboards) {
    Start();
    SceneObject& marker = Scenes::Current().Add("Marker", {20, 0, 0});
    SceneObject& sign = marker.AddChild("Sign").SetLocalEuler({0, 90, 0});
    sign.Add<CameraLookForward>();
    marker.Add<CameraDistanceShow>({.minDistance = 10, .distance = 30, .listShowObjects = {sign}});
    // The marker is at x = 20, so these are distances of 5, 15 and 35 against a band of 10 to 30.
    for (const auto& [x, shown] : {std::pair{25.0f, false}, {35.0f, true}, {55.0f, false}}) {
        game->Place({x, 0, 0});
        game->Wait(0.1);
        EXPECT_EQ(sign.IsActive(), shown) << x;
    }
    // The sign began with a quarter turn of its own, so the match has to come from
    // CameraLookForward while the sign was shown.
    EXPECT_LT(AngleBetween(sign.Rotation(), Camera::Main()->Object().Rotation()), 1);
}

}  // namespace
