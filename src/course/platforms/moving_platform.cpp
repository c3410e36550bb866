/*
 * Turns the change of pose between fixed steps into a velocity. Measuring stays off until
 * Velocity() is first called, and SetVelocity() with zero switches it off again.
 */
#include "course/platforms/moving_platform.h"

#include "player/player_controller.h"

namespace {
constexpr float kStillDistanceSquared = 9.99999944e-11f;
}

Vec3 MovingPlatform::Velocity() {
    if (!_canCaculate) {
        _canCaculate = true;
        // Takes the current pose as the starting point; otherwise the first step would count all
        // movement since the last measurement as its own.
        _previousPosition = Object().Position();
        _previousPlatformRotation = Object().Rotation();
    }
    return _velocity;
}

void MovingPlatform::SetVelocity(Vec3 velocity) {
    _velocity = velocity;
    if (velocity == Vec3(0)) _canCaculate = false;
}

void MovingPlatform::OnFirstFrame() { _player = Test::PlayerController::Instance().Object(); }

void MovingPlatform::OnFixedStep() {
    if (!_canCaculate) return;
    const Vec3 position = Object().Position();
    // Compares squared lengths, so the limit is about 0.00001 metres. A step that moved further
    // takes its velocity from the movement alone and skips the turn.
    if (LengthSquared(position - _previousPosition) >= kStillDistanceSquared) {
        _velocity = (position - _previousPosition) / Time::kFixedStep;
        _previousPosition = position;
        return;
    }
    const Quat rotation = Object().Rotation();
    const Vec3 arm = _player->Position() - position;
    // Rounding must not give a platform at rest a speed: the player tells rising from level by its sign.
    const bool turned = rotation != _previousPlatformRotation;
    // Applies the turn since the stored rotation to the arm from platform to player. An arm of 2
    // metres across the axis, turned by 0.01 radians, shifts the spot about 0.02 metres, which is
    // then divided by the step time.
    _velocity = turned ? (rotation * glm::inverse(_previousPlatformRotation) * arm - arm) / Time::kFixedStep : Vec3(0);
    _previousPlatformRotation = rotation;
}
