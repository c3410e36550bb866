/*
 * Queues two relative turns in a fresh sequence, each covering its speed times its duration: by
 * default 540 degrees a second for 2 seconds makes 1080 degrees, then 60 for 3 seconds adds 180.
 */
#include "course/decor/spin_y_fast_then_slow.h"

void SpinYFastThenSlow::Play() {
    KillTween();
    SceneObject& target = settings.target ? *settings.target : Object();
    const auto spin = [&](float degreesPerSecond, float seconds) {
        return Tweens::LocalRotateBy(target, kUp * degreesPerSecond * seconds, seconds);
    };
    _sequence = Tweens::MakeSequence(target);
    _sequence.Append(spin(settings.fastDegreesPerSecond, settings.fastDuration).SetEase(Ease::Linear));
    _sequence.Append(spin(settings.slowDegreesPerSecond, settings.slowDuration).SetEase(settings.slowEase));
    if (settings.useUnscaledTime) _sequence.InRealTime();
}
