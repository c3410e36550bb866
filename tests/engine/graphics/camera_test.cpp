/*
 * Places a camera, targets and boxes in a scene, steps frames and reads where the camera's object
 * ends up. The fixture owns one Camera, while Follow puts a FollowCamera on an object of its own.
 * That component moves the fixture's camera, so Eye reads the camera and not the follower. Objects
 * are moved first, and the eye is read only after a frame has run.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/follow_camera.h"
#include "engine/graphics/model/model_builder.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

MATCHER_P(IsAt, point, "") { return glm::distance(arg, point) < 0.02f; }

class CameraTest : public EngineTest {
protected:
    FollowCamera& Follow(SceneObject& target) {
        return AddObject().Add<FollowCamera>(
            {.target = target, .distance = 8, .fieldOfView = 70, .obstacles = kAllLayers});
    }
    Vec3 Eye() const { return camera.Object().Position(); }

    Camera& camera = AddObject("Camera").Add<Camera>({.fieldOfView = 90});
};

TEST_F(CameraTest, ProjectsPointsAndTakesThemBack) {
    camera.Object().SetPosition({1, 2, 3}).SetRotation(Euler(0, 90, 0));
    // Yawed by 90 degrees the camera looks along +x, so this point is 10 m ahead in the middle. At
    // that depth a 90 degree view reaches 10 m up, which puts the next point, 10 m up and 10 m
    // right, on the top row and 360 pixels right of the middle: 640 + 360 = 1000.
    EXPECT_THAT(camera.WorldToViewport({11, 2, 3}), IsAt(Vec3(0.5f, 0.5f, 10)));
    EXPECT_THAT(camera.WorldToScreen({11, 12, -7}), IsAt(Vec3(1000, 720, 10)));
    EXPECT_LT(camera.WorldToViewport({-5, 2, 3}).z, 0);

    for (const bool orthographic : {false, true}) {
        camera.settings.orthographic = orthographic;
        const Camera::Ray ray = camera.ScreenPointToRay({200, 600});
        // Depth is left out of the comparison, since 30 m along a slanted ray is less than 30 m of
        // depth.
        EXPECT_THAT(Vec2(camera.WorldToScreen(ray.origin + ray.direction * 30.0f)), IsAt(Vec2(200, 600)));
    }
}

TEST_F(CameraTest, TheMainCameraDecidesWhatIsVisibleWithoutAnythingBeingDrawn) {
    AddObject().Add<Camera>({.target = Sprite::RenderTarget(8, 8), .priority = 5});
    Camera& spare = AddObject("Spare", {0, 0, -20}).Add<Camera>();
    // Behind the first camera, yet 15 m ahead of the spare.
    auto& behind =
        AddObject("Ball", {0, 0, -5}).Add<ModelRenderer>(MakeModel([](ModelBuilder& m) { m.Sphere({}, 1, 0xFFFFFF); }));
    EXPECT_EQ(Camera::Main(), &camera);
    EXPECT_FALSE(behind.IsVisible());

    camera.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &spare);
    EXPECT_TRUE(behind.IsVisible());
}

TEST_F(CameraTest, FollowsOnlyWhileActiveAndSnapsAfterATeleport) {
    SceneObject& target = AddObject("Target").SetRotation(Euler(0, 90, 0));
    FollowCamera& follow = Follow(target);
    RunFrames();
    EXPECT_THAT(Eye(), IsAt(Vec3(-8, 0, 0)));
    EXPECT_EQ(camera.settings.fieldOfView, 70);

    // A jump of 50 m within one frame is followed whole, with no easing.
    target.SetPosition({0, 50, 0});
    RunFrames();
    EXPECT_THAT(Eye(), IsAt(Vec3(-8, 50, 0)));

    follow.Object().SetActive(false);
    target.SetPosition({});
    RunFrames();
    EXPECT_THAT(Eye(), IsAt(Vec3(-8, 50, 0)));
}

TEST_F(CameraTest, RisesOverALedgeThatTheTargetDropsPastInsteadOfPullingIn) {
    // Close to the ledge, no rise clears where the target is about to be, yet the steepest still sees it where it is.
    for (const auto& [gap, frames] : {std::pair{3.0f, 30}, {1.0f, 20}}) {
        SceneObject& target = AddObject("Target", {0, 2, 0}).SetLocalEuler({17, 0, 0});
        FollowCamera& follow = Follow(target);
        follow.settings.steepestPitch = 60;
        // The box's top is at y = 0 and its near face is the gap's width behind the target. At 3 m
        // the target ends at 2 - 30 * 0.15 = -2.5, from where a line over the edge needs about 40
        // degrees: more than the target's own 17, less than the steepest 60.
        SceneObject& ledge = AddObject("Ledge", {0, -5, -gap - 4});
        ledge.Add<Collider>(Shape::Box({9, 10, 8}));
        for (int frame = 0; frame < frames; ++frame) {
            target.SetPosition(target.Position() - kUp * 0.15f);
            RunFrames();
            ASSERT_GT(glm::distance(Eye(), target.Position()), 7.5f) << gap << " m, frame " << frame;
        }
        EXPECT_GT(EulerAngles(camera.Object().Rotation()).x, 35) << gap;
        // The next pass uses the same camera, so this follower and its ledge must be gone before
        // it starts.
        for (SceneObject* object : {&target, &follow.Object(), &ledge}) object->DestroyNow();
    }
}

TEST_F(CameraTest, SeesThroughAThinSlabOverheadButNotTheWallBehindItOrASlabUnderfoot) {
    SceneObject& target = AddObject("Target").SetLocalEuler({30, 0, 0});
    Follow(target).settings.thinSlab = 1;
    // Both slabs are 0.8 m thick, below the limit of 1, so thickness alone does not decide which
    // is seen through.
    AddObject("Underfoot", {0, -1.5f, -2}).Add<Collider>(Shape::Box({4, 0.8f, 4}));
    SceneObject& overhead = AddObject("Overhead", {0, 1.5f, -2});
    overhead.Add<Collider>(Shape::Box({4, 0.8f, 4}));
    const ModelRenderer& look = overhead.Add<ModelRenderer>();
    RunFrames();
    EXPECT_NEAR(glm::length(Eye()), 8, 0.05f);
    EXPECT_LT(look.Shown(kWhite).color.a, 0.5f);

    AddObject("Wall", {0, 0, -6}).Add<Collider>(Shape::Box({9, 12, 1}));
    RunFrames();
    // The wall's near face is at -5.5, and the eye stays 0.3 m in front of it.
    EXPECT_NEAR(Eye().z, -5.2f, 0.05f);

    // Looking up asks for an eye below the target, where the top of the lower slab, at -1.1, has
    // to stop it. The upper slab is then out of the way and turns opaque again.
    target.SetLocalEuler({-30, 0, 0});
    RunFrames();
    EXPECT_GT(Eye().y, -1.1f);
    EXPECT_EQ(look.Shown(kWhite).color.a, 1);
}

TEST_F(CameraTest, LooksDownIntoASlotThatEveryViewFromBehindIsPressedInto) {
    SceneObject& target = AddObject("Target").SetLocalEuler({17, 0, 0});
    Follow(target).settings.steepestPitch = 60;
    // The inner faces are 0.7 m to either side of the target. The view that results is steeper
    // than steepestPitch allows for a mere rise.
    for (const float side : kSides) AddObject("Wall", {0, 0, side * 1.2f}).Add<Collider>(Shape::Box({9, 8, 1}));
    RunSeconds(1);
    EXPECT_GT(glm::distance(Eye(), target.Position()), 3);
    EXPECT_GT(EulerAngles(camera.Object().Rotation()).x, 80);

    // Dropped into the slot from above, the target is looked down on before it has fallen a metre past the walls' tops.
    target.SetPosition({0, 12, 20});
    RunSeconds(1);
    for (float height = 6; height > 3; height -= 0.2f) {
        target.SetPosition({0, height, 0});
        RunFrames();
    }
    EXPECT_GT(EulerAngles(camera.Object().Rotation()).x, 80);
    EXPECT_GT(glm::distance(Eye(), target.Position()), 3);

    // Out of the slot, it comes back down behind the target.
    target.SetPosition({0, 0, 20});
    RunSeconds(2);
    EXPECT_NEAR(EulerAngles(camera.Object().Rotation()).x, 17, 0.1f);
}

TEST_F(CameraTest, HoldsStillForATargetThatIsAboutToLandBeyondAGap) {
    SceneObject& target = AddObject("Target", {0, 3, -2}).SetLocalEuler({17, 0, 0});
    Follow(target).settings.steepestPitch = 60;
    // The tops are at y = 1 and y = 0, with a gap from z = -3 to 0. Ten steps bring the target to
    // height 1 at z = 0, the near edge of the far box, so the fall is no reason to tilt.
    AddObject("Behind", {0, -4, -7}).Add<Collider>(Shape::Box({9, 10, 8}));
    AddObject("Ahead", {0, -5, 4}).Add<Collider>(Shape::Box({9, 10, 8}));
    for (int frame = 0; frame < 10; ++frame) {
        target.SetPosition(target.Position() + Vec3(0, -0.2f, 0.2f));
        RunFrames();
        ASSERT_NEAR(EulerAngles(camera.Object().Rotation()).x, 17, 0.1f) << frame;
    }
}

TEST_F(CameraTest, PullsInAtOnceAndEasesBackOut) {
    Follow(AddObject("Target"));
    AddObject("Trigger", {0, 0, -2}).Add<Collider>(Shape::Box({9, 9, 1}), Solidity::Trigger);
    RunFrames();
    SceneObject& wall = AddObject("Wall", {0, 0, -4});
    wall.Add<Collider>(Shape::Box({9, 9, 1}));
    RunFrames();
    EXPECT_NEAR(Eye().z, -3.2f, 0.05f);

    wall.DestroyNow();
    // In three frames the eye may cover less than 1.8 of the 4.8 m back to its full distance.
    RunFrames(3);
    EXPECT_GT(Eye().z, -5);
    RunSeconds(2);
    EXPECT_THAT(Eye(), IsAt(Vec3(0, 0, -8)));
}

TEST_F(CameraTest, NeverLeavesARoomEvenFromAgainstItsWall) {
    for (const Vec3& axis : {kRight, kUp, kForward}) {
        for (const float side : kSides)
            AddObject("Wall", axis * side * 2.5f).Add<Collider>(Shape::Box(Vec3(6) - axis * 5.0f));
    }
    SceneObject& target = AddObject("Target");
    // With the target as high as 1.8, the followed point is at 3.2, above the ceiling, whose inner
    // face is at 2.
    Follow(target).settings.offset = {0, 1.4f, 0};
    for (int frame = 0; frame < 2000; ++frame) {
        // The clamp puts many of the positions just 0.2 m from a wall, or into a corner.
        const Vec3 anywhere = glm::clamp(Random().InsideUnitSphere() * 3.0f, -1.8f, 1.8f);
        target.SetPosition(anywhere).SetRotation(Euler(Random().Range(-80.0f, 80.0f), Random().Range(0.0f, 360.0f), 0));
        RunFrames();
        const Vec3 reach = glm::abs(Eye());
        ASSERT_LT(std::max({reach.x, reach.y, reach.z}), 1.95f) << "frame " << frame;
    }
}

}  // namespace
