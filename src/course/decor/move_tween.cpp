/*
 * Runs out and back as a chain of relative tweens, where each leg's completion starts the next.
 */
#include "course/decor/move_tween.h"

#include "course/decor/relative_motion.h"

void MoveTween::OnEnable() {
    Rewind();
    StartRoutine(StartMove());
}

Routine MoveTween::StartMove() {
    co_await Seconds{settings.waitForStart};
    Move();
}

void MoveTween::Move() {
    StartLeg(settings.addPos).OnComplete([this] {
        StartLeg(-settings.addPos).OnComplete([this] {
            onComplete.Raise();
            // A listener to onComplete may have switched this off, and a new leg would then run on
            // a disabled object.
            if (IsActiveAndEnabled()) Move();
        });
    });
}

Tween& MoveTween::StartLeg(Vec3 offset) {
    _tween = MoveBy(Object(), offset, settings.duration);
    return _tween.SetEase(settings.ease).SetDelay(kRestSeconds).SetClock(TweenClock::FixedStep);
}

void MoveTween::Rewind() {
    StopAllRoutines();
    _tween.Kill();
    Object().SetLocalPosition(_pos);
}
