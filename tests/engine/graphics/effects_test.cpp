/*
 * Plays particle effects and drags a trail through simulated time, then counts what is still
 * alive. Counts follow from rate, lifetime and the frames run, so a change to any of these numbers
 * shifts the expected ones.
 */
#include "engine/graphics/effects/particle_effect.h"
#include "engine/graphics/effects/trail_renderer.h"
#include "support/engine_test.h"

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ABurstPlaysWithThoseUnderItAndEndsByItself) {
    auto& effect = AddObject().Add<ParticleEffect>({.duration = 0.1f, .burst = 10, .lifetime = {0.3f}});
    effect.Object().AddChild("Sparks").Add<ParticleEffect>({.duration = 0.1f, .burst = 5, .lifetime = {1}});
    RunFrames();
    EXPECT_FALSE(effect.IsPlaying());

    // The copy would give the same next value as the shared generator, so the comparison below
    // fails if playing an effect draws from the shared one.
    RandomGenerator untouched = Random();
    effect.Play();
    RunFrames();
    // The parent's count takes in its child: 10 + 5. After half a second the parent's own
    // particles, living 0.3 s, are gone.
    EXPECT_EQ(effect.ParticleCount(), 15);
    EXPECT_EQ(Random().Value(), untouched.Value());
    RunSeconds(0.5);
    EXPECT_EQ(effect.ParticleCount(), 5);
    EXPECT_TRUE(effect.IsPlaying());
    RunSeconds(0.6);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(EffectsTest, ALoopRunsUntilItIsStoppedOrSwitchedOff) {
    auto& effect = AddObject().Add<ParticleEffect>({.playOnEnable = true, .loop = true, .rate = 20, .lifetime = {1}});
    RunSeconds(3);
    // 20 a second, each living 1 s, settle at 20.
    EXPECT_NEAR(effect.ParticleCount(), 20, 1);

    // Stopping ends the emission, not the particles: half a second later half of them remain.
    effect.Stop();
    EXPECT_FALSE(effect.IsPlaying());
    RunSeconds(0.5);
    EXPECT_NEAR(effect.ParticleCount(), 10, 1);

    effect.Object().SetActive(false);
    // Playing has no effect on an inactive object; activating it starts the loop again through
    // playOnEnable.
    effect.Play();
    EXPECT_EQ(effect.ParticleCount(), 0);
    EXPECT_FALSE(effect.IsPlaying());
    effect.Object().SetActive(true);
    RunSeconds(3);
    EXPECT_NEAR(effect.ParticleCount(), 20, 1);

    effect.Object().Destroy();
    RunFrames(3);
}

TEST_F(EffectsTest, ATrailFadesAndDoesNotSpanATeleport) {
    SceneObject& runner = AddObject();
    auto& trail = runner.Add<TrailRenderer>({.time = 0.5f});
    for (int frame = 0; frame < 100; ++frame) {
        runner.SetPosition(runner.Position() + kForward);
        RunFrames();
    }
    // One point is laid per frame, and 0.5 s of frames makes 30.
    EXPECT_NEAR(trail.PointCount(), 30, 1);

    runner.SetPosition({});
    RunFrames();
    EXPECT_EQ(trail.PointCount(), 1);
}

}  // namespace
