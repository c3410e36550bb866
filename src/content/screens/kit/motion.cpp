/*
 * Adds motion to objects by giving them components, so that the motion follows the object's active
 * state. Animate is the general way in: it keeps a function that makes a tween, and PopIn is built
 * on it. Pulse, Bob, Rattle and Spin instead configure ready-made components, which decide for
 * themselves how they start and stop.
 */
#include "content/screens/kit/motion.h"

#include "framework/motion/anim_helper.h"
#include "framework/motion/jump_and_shake_anim.h"
#include "framework/motion/looping_anims.h"

namespace Kit {
namespace {

constexpr float kPopSeconds = 0.28f;
constexpr float kPopStartScale = 0.6f;

// Keeps the function rather than a tween, because each switching on needs a new one. Real time
// lets it run while the game is held still. Switching off kills the tween where it is and resets
// nothing, so `start` must set its own starting values.
class TweenWhileOn final : public Component {
public:
    explicit TweenWhileOn(std::function<Tween()> start) : _start(std::move(start)) {}

private:
    void OnEnable() override { _tween = _start().InRealTime(); }
    void OnDisable() override { _tween.Kill(); }

    std::function<Tween()> _start;
    Tween _tween;
};

/// Fades the object and its children in on the real clock, like the pop, so that what opens while the game is held
/// still is seen.
class FadeInOnEnable final : public Component {
public:
    explicit FadeInOnEnable(float seconds) : _seconds(seconds) {}

private:
    void OnEnable() override {
        QorExtension::UI::Animation::AnimHelper::FadeAll(Object(), 0, 1, _seconds, /*inRealTime=*/true);
    }

    float _seconds;
};

}  // namespace

void Animate(SceneObject& object, std::function<Tween()> start) { object.Add<TweenWhileOn>(std::move(start)); }

void PopIn(SceneObject& object, float delay) {
    Animate(object, [&object, delay] {
        // Set inside the function so that each opening starts afresh. A delayed object begins at 0
        // and stays unseen until its turn, while one without delay begins at 0.6.
        object.SetLocalScale(delay > 0 ? 0 : kPopStartScale);
        return Tweens::Scale(object, 1, kPopSeconds).SetEase(Ease::OutBack).SetDelay(delay);
    });
}

void FadeIn(SceneObject& object, float seconds) { object.Add<FadeInOnEnable>(seconds); }

void Pulse(SceneObject& object, float scale, float seconds) {
    // `impact` is the change from full size: a scale of 0.9 gives 0.1, and one of 1.1 gives -0.1.
    object.Add<UIScaleInOut>({.impact = 1 - scale, .duration = seconds});
}

void Bob(SceneObject& object, float distance, float seconds) {
    // Half the distance is passed on, so 5 becomes 2.5.
    object.Add<UpDownAnimation>({.distance = distance / 2, .timeDo = seconds});
}

void Rattle(SceneObject& object) {
    object.Add<QorExtension::UI::JumpAndShakeAnim>({.autoPlay = true,
                                                    .stretchScale = {1.2f, 0.8f, 1},
                                                    .stretchScale2 = {1.1f, 0.9f, 1},
                                                    .step1Pivot = {0.5f, 0.5f},
                                                    .moveDistance = 8,
                                                    .shakeAngle = 10,
                                                    .timeDelay = 4});
}

void Spin(SceneObject& object, float secondsPerTurn) {
    // The minus sign makes the turn clockwise.
    object.Add<QorExtension::UI::Animation::RotateAnim>({.targetRotate = {0, 0, -360}, .time = secondsPerTurn});
}

}  // namespace Kit
