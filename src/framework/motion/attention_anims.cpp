/*
 * Looping effects that draw the eye by scale, height, alpha or rotation. Each start first calls
 * its own stop, which ends the running tween, so that starting twice does not stack two of them.
 * The sequences are built up step by step, and most run in real time and so go on while game time
 * stands still.
 */
#include "framework/motion/attention_anims.h"

#include "engine/graphics/paint/world_sprite.h"

void BouncingAnim::OnEnable() {
    // The flag is set by the first enabling even when autoplay is off, so enabling again does not
    // start the effect.
    if (!std::exchange(_played, true) && settings.autoPlay) PlayAnim();
}

void BouncingAnim::PlayAnim() {
    StopAnim();
    const Vec3 rest(settings.originalScale);
    float power = settings.startBouncPower;
    float seconds = settings.firstBouncTime;
    _sequence = Tweens::MakeSequence(*this);
    for (int bounce = 0; bounce < settings.numberOfBounc; ++bounce) {
        // Widens x by what it takes from y, which reads as a squash; a negative power stretches
        // instead.
        _sequence.Append(Tweens::Scale(Object(), rest + Vec3(power, -power, 0), seconds));
        seconds /= settings.softScale;
        // The sign flips with each bounce: from 0.4 with a soft scale of 2 the powers are 0.4,
        // -0.2, 0.1, while the times halve. A soft scale of 0 would divide by zero.
        power /= -settings.softScale;
    }
    _sequence.Append(Tweens::Scale(Object(), rest, seconds)).AppendInterval(settings.delayTimePerLoop);
    // A single run stays in game time; the looping one alone is switched to real time.
    if (settings.loop) _sequence.SetLoops(kLoopForever).InRealTime();
}

void BouncingAnim::StopAnim() {
    _sequence.Kill();
    Object().SetLocalScale(settings.originalScale);
}

void BouncingAnim::AutoSetUp() {
    settings = {};
    // Lets the next enabling autoplay again.
    _played = false;
}

void NotificationAnim::OnCreate() {
    // Must be read before any effect runs, since both playing and stopping return to this
    // position.
    _start = Object().LocalPosition();
    if (settings.autoPlay) PlayEffect();
}

void NotificationAnim::PlayEffect() {
    StopEffect();
    // Stopping leaves the target scale behind, so the loop's starting scale is set again here.
    Object().SetLocalScale(settings.originalScale);
    _sequence = Tweens::MakeSequence(*this);
    // The move is appended and the scaling joined to it, so both run side by side; the next call
    // follows after them.
    const auto goTo = [this](float height, Vec3 scale) {
        _sequence.Append(Tweens::LocalMoveAxis(Object(), 1, height, settings.timeMove).SetEase(settings.moveEase));
        _sequence.Join(Tweens::Scale(Object(), scale, settings.timeMove).SetEase(settings.scaleEase));
    };
    goTo(_start.y + settings.moveDistance, settings.targetScale);
    goTo(_start.y, settings.originalScale);
    _sequence.SetLoops(kLoopForever).InRealTime();
}

void NotificationAnim::StopEffect() {
    _sequence.Kill();
    Object().SetLocalScale(settings.targetScale).SetLocalPosition(_start);
}

namespace QorExtension::UI {

void FadingSpriteRenderer::OnFirstFrame() {
    if (settings.isAutoPlay) PlayEffect(settings.loop);
}

void FadingSpriteRenderer::PlayEffect(int loop) {
    StopEffect();
    WorldSprite& sprite = *settings.mainSR;
    const auto setAlpha = [&sprite](float alpha) { sprite.settings.color.a = alpha; };
    // Stopping has just set the full alpha, while the loop begins at the other end.
    setAlpha(settings.fade);
    Tweens::MakeSequence(*this)
        .Append(
            Tweens::Value(sprite, settings.fade, settings.fadeFull, settings.timeDo, setAlpha).SetEase(Ease::InOutSine))
        .Append(Tweens::Value(sprite, settings.fadeFull, settings.fade, settings.timeDo2, setAlpha)
                    .SetEase(Ease::InOutSine))
        .SetLoops(loop)
        .InRealTime();
}

void FadingSpriteRenderer::StopEffect() {
    // The sequence is not held in a field, so it is ended through its owner, this component.
    Tweens::Kill(*this);
    settings.mainSR->settings.color.a = settings.fadeFull;
}

namespace Animation {

void ScaleAnim::OnEnable() {
    if (!std::exchange(_played, true) && settings.autoPlay) PlayAnim();
}

void ScaleAnim::PlayAnim() {
    StopAnim();
    _sequence = Tweens::MakeSequence(*this);
    _sequence.Append(Tweens::Scale(Object(), settings.targetScale, settings.time).SetEase(Ease::InOutSine))
        .Append(Tweens::Scale(Object(), settings.originalScale, settings.time2).SetEase(Ease::InOutSine))
        .SetLoops(kLoopForever)
        .InRealTime();
}

void ScaleAnim::StopAnim() {
    _sequence.Kill();
    Object().SetLocalScale(settings.originalScale);
}

// Begins at one extreme and swings to the other; Yoyo plays every second loop backwards, so there
// is no jump between loops.
void ClockWiseAnimation::StartClock() {
    constexpr float kWidestDegrees = 89;
    StopClock();
    Object().SetLocalEuler({0, 0, kWidestDegrees});
    _swing = Tweens::LocalRotate(Object(), {0, 0, -kWidestDegrees}, settings.timeDo);
    _swing.SetEase(Ease::InOutSine).SetLoops(kLoopForever, LoopType::Yoyo).InRealTime();
}

int ClockWiseAnimation::GetMultiplyByAngle() const {
    // This is the quaternion's z, the sine of half the angle for a turn about z alone: upright
    // gives 0 and so 3, -30 degrees about -0.26 and so 4, -89 degrees about -0.7 and so 5, and 60
    // degrees 0.5 and so 2.
    const float lean = Object().LocalRotation().z;
    if (lean <= -0.6f) return 5;
    if (lean < -0.21111111f) return 4;
    return lean >= -0.2f && lean < 0.44444445f ? 3 : 2;
}

}  // namespace Animation
}  // namespace QorExtension::UI
