/*
 * Chains one-way tweens on the fixed step, where the end of each leg starts the opposite one after
 * the wait. Enabling and disabling both return the object to its start.
 */
#include "course/platforms/move_loop.h"

void MoveLoop::OnEnable() {
    Rewind();
    StartLeg(true, 0);
}

void MoveLoop::Rewind() {
    _tween.Kill();
    Object().SetPosition(_startPosition).SkipInterpolation();
}

void MoveLoop::StartLeg(bool outward, float delay) {
    if (!settings.target || settings.speed <= 0) return;
    const Vec3 farEnd = settings.target->Position();
    // Time is distance over speed, so ends 6 metres apart at speed 2 take 3 seconds. The target's
    // position is read afresh for each leg.
    _tween = Tweens::Move(Object(), outward ? farEnd : _startPosition,
                          glm::distance(_startPosition, farEnd) / settings.speed);
    _tween.SetEase(settings.ease).SetDelay(delay).SetClock(TweenClock::FixedStep).OnComplete([this, outward] {
        StartLeg(!outward, settings.waitAtEnd);
    });
}
