/*
 * Plays small hand-made clips on a figure and checks the arm's position, the current state and the
 * events raised. The fixture connects a listener that records event names; a test then starts a
 * state and lets engine time run. Clip values are offsets from the arm's rest height of 1, so a
 * height of 4 puts it at 5.
 */
#include "engine/animation/animator.h"

#include "support/engine_test.h"

namespace {

AnimationClip Hold(float height) {
    return {.sample = [height](Pose pose, float) { pose[0].move.y = height; }};
}

class AnimatorTest : public EngineTest {
protected:
    AnimatorTest() {
        // The phase goes from 0 to 1 over a loop and is written to z, where a test can read it off
        // the arm.
        const AnimationClip walk{.sample = [](Pose pose, float phase) { pose[0].move.z = phase; },
                                 .events = {{0, "Left"}, {0.5f, "Right"}}};
        // The figure has no object named Missing, so the set also covers a bone that cannot be
        // found.
        auto set = std::make_shared<AnimationSet>(
            AnimationSet{.bones = {"Arm", "Missing"},
                         .states = {{.name = "Idle", .clips = {Hold(0)}},
                                    {.name = "Walk", .clips = {walk}},
                                    {.name = "Jump", .clips = {Hold(2), Hold(4)}, .variantParameter = "Variant"},
                                    {.name = "Nod", .clips = {{.seconds = 0.5f, .loops = false}}, .next = "Idle"}}});
        SceneObject& figure = AddObject();
        arm = figure.AddChild("Spine").AddChild("Arm", Vec3{0, 1, 0});
        animator = figure.Add<Animator>({.set = set});
        animator->eventRaised.Connect(figure, [this](std::string_view name) { events.emplace_back(name); });
    }

    Ref<SceneObject> arm;
    Ref<Animator> animator;
    std::vector<std::string> events;
};

TEST_F(AnimatorTest, FadesFromTheShownPoseToThePickedVariant) {
    animator->SetInteger("Variant", 1);
    animator->CrossFade("Jump", 0.5f);
    RunSeconds(0.25);
    // Variant 1 picks the clip of height 4, so halfway through the fade the arm is midway between
    // 1 and 5.
    EXPECT_NEAR(arm->LocalPosition().y, 3, 0.05f);
    RunSeconds(0.3);
    EXPECT_FLOAT_EQ(arm->LocalPosition().y, 5);

    animator->Play("Swim");
    EXPECT_EQ(log.TakeWarnings("Swim"), 1);
    EXPECT_EQ(animator->CurrentState(), "Jump");
}

TEST_F(AnimatorTest, RaisesEachEventOncePerLoopAtItsSpeed) {
    animator->SetTrigger("Walk");
    animator->SetSpeed(2);
    RunSeconds(0.9);
    // 0.9 seconds at speed 2 make 1.8 loops of a one-second clip: Left at 0 and 1, Right at 0.5
    // and 1.5, ending at phase 0.8.
    EXPECT_THAT(events, testing::ElementsAre("Left", "Right", "Left", "Right"));
    EXPECT_NEAR(arm->LocalPosition().z, 0.8f, 0.01f);
}

TEST_F(AnimatorTest, StandsStillWhenPausedUnlessOnRealTime) {
    animator->Play("Nod");
    Time::SetScale(0);
    RunSeconds(1);
    EXPECT_EQ(animator->CurrentState(), "Nod");
    animator->settings.realTime = true;
    RunSeconds(0.6);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, AClipOfNoLengthWaitsOutAPauseAndEndsOnceTimeRuns) {
    const auto set = std::make_shared<AnimationSet>(
        AnimationSet{.bones = {"Arm"},
                     .states = {{.name = "Idle", .clips = {Hold(0)}},
                                {.name = "Snap", .clips = {{.seconds = 0, .loops = false}}, .next = "Idle"}}});
    Animator& snapper = AddObject("Snapper").Add<Animator>({.set = set});
    // Time scale 0 and speed 0 both count as a pause. The clip must then stay at phase 0, and the
    // first running frame moves on to Idle.
    for (const bool byTimeScale : {true, false}) {
        snapper.Play("Snap");
        if (byTimeScale) {
            Time::SetScale(0);
        } else {
            snapper.SetSpeed(0);
        }
        RunFrames(2);
        EXPECT_EQ(snapper.CurrentState(), "Snap") << byTimeScale;
        EXPECT_EQ(snapper.Phase(), 0) << byTimeScale;
        Time::SetScale(1);
        snapper.SetSpeed(1);
        RunFrames(1);
        EXPECT_EQ(snapper.CurrentState(), "Idle") << byTimeScale;
    }
}

TEST_F(AnimatorTest, SurvivesAListenerThatDestroysIt) {
    // The fixture's listener was connected first and records Left; this one then destroys the
    // animator during its own event, so Right is never raised.
    animator->eventRaised.Connect(*animator, [this](std::string_view) { animator->Object().DestroyNow(); });
    animator->Play("Walk");
    RunSeconds(1);
    EXPECT_THAT(events, testing::ElementsAre("Left"));
}

}  // namespace
