#include "course/doors/door.h"

#include "course/decor/relative_motion.h"

void Door::Swing(Vec3 degrees, float seconds) {
    // Bit by bit, so that a door shut while it is still opening ends up exactly shut.
    Tweens::Value(*this, 0, 1, seconds, [this, degrees, done = 0.0f](float progress) mutable {
        Object().Rotate(degrees * (progress - done));
        done = progress;
    }).SetEase(kFlashEase);
}
