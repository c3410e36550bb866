/*
 * Swings the roll with one endless yoyo tween on the fixed step, killing the old tween before each
 * restart.
 */
#include "course/decor/rotate_tween.h"

void RotateTween::Rotation() {
    _tween.Kill();
    SetRoll(-settings.angle);
    _tween = Tweens::Value(*this, -settings.angle, settings.angle, settings.duration,
                           [this](float degrees) { SetRoll(degrees); });
    _tween.SetEase(settings.ease).SetClock(TweenClock::FixedStep).SetLoops(kLoopForever, LoopType::Yoyo);
}

// Sets the angle from the stored base instead of adding to the current one, so no error builds up.
void RotateTween::SetRoll(float degrees) { Object().SetLocalEuler(_baseEuler + kForward * degrees); }
