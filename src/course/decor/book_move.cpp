/*
 * Moves a book by offsets from the position it was built at, which Rewind restores after killing
 * the object's running tweens.
 */
#include "course/decor/book_move.h"

#include "course/decor/relative_motion.h"

namespace {
constexpr float kTuckSeconds = 0.1f;
}

void BookMove::OnEnable() {
    Rewind();
    MoveBy(Object(), -settings.addPos, kTuckSeconds).SetEase(settings.ease);
}

void BookMove::Move() {
    MoveBy(Object(), settings.addPos, settings.duration).SetEase(settings.ease).SetClock(TweenClock::FixedStep);
}

void BookMove::Rewind() {
    Tweens::Kill(Object());
    Object().SetLocalPosition(_pos);
}
