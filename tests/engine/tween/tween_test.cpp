/*
 * Runs tweens on fresh objects under simulated time and compares position, scale and callback
 * counts with values worked out by hand. Tests build tweens through Tweens, then advance with
 * RunSeconds. The checks fall at chosen moments inside a loop or step, so changing a duration or
 * delay means working out the expected numbers again.
 */
#include "engine/tween/tween.h"

#include "support/engine_test.h"

namespace {

using TweenTest = EngineTest;

TEST(Ease, EveryEaseIsContinuousFromZeroToOne) {
    for (int index = 0; index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        for (int i = 0; i < 1000; ++i) {
            // Samples lie a thousandth apart, so a gap above 0.05 means two pieces of a curve do
            // not meet.
            ASSERT_NEAR(Eased(ease, i / 1000.0f), Eased(ease, (i + 1) / 1000.0f), 0.05) << index;
        }
    }
    // OutQuad is 1 - (1 - t)^2, so 0.5 gives 0.75; OutBack overshoots its end before settling back
    // to it.
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(TweenTest, StartsAfterItsDelayFromWhereTheTargetThenIsAndLoops) {
    const std::vector<std::pair<LoopType, float>> cases{
        {LoopType::Restart, 3}, {LoopType::Yoyo, 5}, {LoopType::Incremental, 7}};
    for (const auto& [type, expected] : cases) {
        SceneObject& object = AddObject();
        int completions = 0;
        Tweens::Move(object, {6, 0, 0}, 1).SetEase(Ease::Linear).SetDelay(1).SetLoops(2, type).OnComplete([&] {
            ++completions;
        });
        // Moved during the one-second delay, so the tween must run from 2 to 6. At 2.25 seconds it
        // is a quarter into its second loop: Restart gives 2 + 1, Yoyo 6 - 1 and Incremental 6 +
        // 1.
        object.SetPosition({2, 0, 0});
        RunSeconds(2.25);
        EXPECT_NEAR(object.Position().x, expected, 1e-3);
        RunSeconds(2);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, OnlyRealTimeTweensPlayWhileTheGameIsPaused) {
    Time::SetScale(0);
    for (const TweenClock clock : {TweenClock::Game, TweenClock::FixedStep, TweenClock::Real}) {
        SceneObject& object = AddObject();
        Tweens::Scale(object, 2, 0.5f).SetClock(clock);
        RunSeconds(1);
        EXPECT_EQ(object.LocalScale().x, clock == TweenClock::Real ? 2 : 1);
    }
}

TEST_F(TweenTest, ALoopingSequenceRepeatsItsStepsAndCalls) {
    SceneObject& object = AddObject();
    int calls = 0;
    // One loop lasts 3 seconds: x goes to 1 while y reaches 4 in half that time, the call comes at
    // 1, a pause lasts until 2, then x goes to 3. At 2.5 seconds x is therefore halfway between 1
    // and 3.
    Tweens::MakeSequence(object)
        .Append(Tweens::LocalMoveAxis(object, 0, 1, 1).SetEase(Ease::Linear))
        .Join(Tweens::LocalMoveAxis(object, 1, 4, 0.5f))
        .AppendCallback([&] { ++calls; })
        .AppendInterval(1)
        .Append(Tweens::LocalMoveAxis(object, 0, 3, 1).SetEase(Ease::Linear))
        .SetLoops(kLoopForever);
    for (int loop = 0; loop < 3; ++loop) {
        RunSeconds(0.5);
        EXPECT_LT(glm::distance(object.Position(), Vec3(0.5f, 4, 0)), 1e-3f);
        EXPECT_EQ(calls, loop);
        RunSeconds(2);
        EXPECT_NEAR(object.Position().x, 2, 1e-3);
        RunSeconds(0.5);
    }
}

TEST_F(TweenTest, DiesWithItsTargetEvenFromInsideAndByIdentifier) {
    SceneObject& doomed = AddObject();
    // The target is destroyed from inside its own tween's update, so that tween must never
    // complete and the second one must not update even in the same frame.
    Tweens::Move(doomed, kUp, 0.01f).OnUpdate([&] { doomed.DestroyNow(); }).OnComplete([] { ADD_FAILURE(); });
    Tweens::Scale(doomed, 2, 1).OnUpdate([] { ADD_FAILURE(); });

    SceneObject& other = AddObject();
    const Tween named = Tweens::Move(other, kUp, 5).SetId("lift");
    const Tween unnamed = Tweens::Scale(other, 2, 5);
    Tweens::Kill("lift");
    RunSeconds(1);
    EXPECT_FALSE(named.IsActive());
    EXPECT_TRUE(unnamed.IsActive());
}

TEST_F(TweenTest, CompletingFromItsOwnCallbacksEndsItOnce) {
    enum class From { Start, Update, Complete };
    const std::vector<std::pair<From, bool>> cases{
        {From::Start, false}, {From::Update, false}, {From::Complete, false}, {From::Update, true}};
    for (const auto& [from, inSequence] : cases) {
        SceneObject& object = AddObject();
        int completions = 0;
        // Declared before it is assigned because the callbacks capture this handle by reference
        // and use it once the tween runs.
        Tween tween;
        tween = Tweens::Scale(object, 3, 1).OnComplete([&, from = from] {
            ++completions;
            if (from == From::Complete) tween.Complete();
        });
        if (from == From::Start) tween.OnStart([&] { tween.Complete(); });
        if (from == From::Update) tween.OnUpdate([&] { tween.Complete(); });
        if (inSequence) Tweens::MakeSequence(object).Append(tween);
        RunSeconds(1.5);
        EXPECT_EQ(object.LocalScale().x, 3) << static_cast<int>(from) << inSequence;
        EXPECT_EQ(completions, 1) << static_cast<int>(from) << inSequence;
        EXPECT_FALSE(tween.IsActive());
    }
}

}  // namespace
