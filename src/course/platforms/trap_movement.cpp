/*
 * Fixes two end points at creation, jumps to one of them on the first frame, and then heads for
 * the current target on each fixed step.
 */
#include "course/platforms/trap_movement.h"

namespace {
constexpr float kArrivalDistance = 0.1f;
}

void TrapMovement::OnCreate() {
    // The axis is read just once, so turning the object later does not turn its path. A distance
    // of 1 puts the ends 2 metres apart.
    const Vec3 reach = (settings.isVertical ? Object().Up() : Object().Forward()) * settings.distance;
    _startPos = Object().Position() + reach;
    _endPos = Object().Position() - reach;
}

void TrapMovement::OnFirstFrame() {
    _targetPos = settings.isStartPos ? _startPos : _endPos;
    Object().SetPosition(_targetPos);
}

void TrapMovement::OnFixedStep() {
    if (!settings.canMove) return;
    const Vec3 position = Object().Position();
    // Within 0.1 metres counts as arrived, and the same step already heads back.
    if (glm::distance(position, _targetPos) < kArrivalDistance) {
        _targetPos = _targetPos == _startPos ? _endPos : _startPos;
    }
    Object().SetPosition(MoveTowards(position, _targetPos, settings.speed * Time::kFixedStep));
}
