/*
 * Runs the interface animations over simulated time and samples scale, position, rotation or text
 * at chosen moments. The fixture supplies a screen with one centred element, to which the tests
 * add the effect they examine. Expected values follow from the settings passed in, so a change of
 * easing or timing shows up here.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "framework/motion/appear_anims.h"
#include "framework/motion/attention_anims.h"
#include "framework/motion/combo_effect.h"
#include "framework/motion/flying_icons.h"
#include "framework/motion/jump_and_shake_anim.h"
#include "framework/motion/looping_anims.h"
#include "support/engine_test.h"

namespace {

using namespace QorExtension::UI;

class MotionTest : public EngineTest {
protected:
    SceneObject& screen = Canvas::AddScreen(Scenes::Current().Root(), "Screen");
    SceneObject& element = UiRect::AddTo(screen, "Element", Placement::At(Anchor::kCenter, {}, {100, 100})).Object();
};

TEST_F(MotionTest, PoppingInAndBobbingGoOnWhileTheGameIsPaused) {
    // With the game's time stopped, the movement below can come only from animations that run on
    // unscaled time.
    Time::SetScale(0);
    element.SetLocalScale(2);
    element.Add<UpDownAnimation>({.distance = 10, .timeDo = 1});
    screen.Add<UIAppear>({.ui = {element}});
    // The element vanishes as soon as UIAppear is added, and it must grow back to the scale it had
    // before, 2 rather than 1.
    EXPECT_EQ(element.LocalScale(), Vec3(0));
    RunSeconds(1);
    EXPECT_EQ(element.LocalScale(), Vec3(2));
    EXPECT_NEAR(element.LocalPosition().y, -10, 0.01);
    RunSeconds(1);
    EXPECT_NEAR(element.LocalPosition().y, 10, 0.01);
}

TEST_F(MotionTest, EachBounceIsWeakerAndQuickerUntilStopped) {
    auto& bounce = element.Add<BouncingAnim>();
    double seconds = 0.2;
    // The swing around 1 changes sign and shrinks by 1.5 each time: +0.5, -0.333, +0.222, -0.148.
    for (const float peak : {1.5f, 0.667f, 1.222f, 0.852f}) {
        // One frame lasts exactly as long as the current swing, so it lands on the peak. The next
        // swing is 1.5 times shorter.
        RunFrames(1, seconds);
        EXPECT_NEAR(element.LocalScale().x, peak, 0.002);
        EXPECT_NEAR(element.LocalScale().y, 2 - peak, 0.002);
        seconds /= 1.5;
    }
    bounce.StopAnim();
    // Switching the object off and on must not start the stopped animation again.
    element.SetActive(false).SetActive(true);
    RunFrames(3);
    EXPECT_EQ(element.LocalScale(), Vec3(1));
}

TEST_F(MotionTest, JumpAndShakeOutlastsBeingSwitchedOffButNotBeingDestroyed) {
    element.Add<JumpAndShakeAnim>({.autoPlay = true}).PlayEffect();
    element.SetActive(false);
    EXPECT_TRUE(RunUntil([&] { return element.LocalEuler().z > 10; }, 1));
    element.Destroy();
    // Nothing is expected here by name; the wait gives an effect that is still running time to
    // reach for the destroyed element.
    RunSeconds(4);
}

TEST_F(MotionTest, TheNeedleAndTheComboPickTheirTiers) {
    auto& needle = element.Add<Animation::ClockWiseAnimation>();
    for (const auto& [lean, multiplier] : {std::pair{-0.7f, 5}, {-0.3f, 4}, {-0.205f, 2}, {0.0f, 3}, {0.5f, 2}}) {
        // The z part of a unit quaternion is the sine of half the angle, so w is derived from lean
        // to keep the length 1. A lean of -0.7 is a turn of about -89 degrees.
        element.SetLocalRotation(Quat(std::sqrt(1 - lean * lean), 0, 0, lean));
        EXPECT_EQ(needle.GetMultiplyByAngle(), multiplier) << lean;
    }

    auto& text = element.Add<Label>();
    const std::array<Color, 5> colors{0x000000, 0x111111, 0x222222, 0x333333, 0x444444};
    auto& combo = element.Add<ComboEffect>(
        {.comboImage = element.Add<Image>(), .comboText = text, .timeShow = 1, .comboColors = colors});
    RunFrames();
    // 49 and 50, then 299 and 300, stand on either side of a tier's lower bound.
    for (const auto& [count, tier] : {std::pair{49, 0}, {50, 1}, {299, 3}, {300, 4}}) {
        combo.ShowCombo(count);
        EXPECT_EQ(text.GetColor(), colors[tier]);
    }
    EXPECT_EQ(text.Text(), "x300");
    EXPECT_TRUE(RunUntil([&] { return !element.IsActive(); }, 2));
}

TEST_F(MotionTest, ThePointBarReportsEachIconAndThenTheEnd) {
    auto& bar = screen.Add<GetPointBar>({.icon = element, .iconPrefab = Template("Icon", [](SceneObject&) {})});
    for (const int icons : {0, 4}) {
        int steps = 0;
        int stepsAtEnd = -1;
        bar.PlayGetPointEffect(
            {}, icons, [&] { ++steps; }, [&] { stepsAtEnd = steps; });
        RunSeconds(2);
        EXPECT_EQ(stepsAtEnd, icons);
    }
}

}  // namespace
