/*
 * Supplies rounding that stays within int, wrapping of values and angles, smoothed motion and
 * rotations. The public functions are mostly thin layers over a few helpers: Saturate bounds the
 * integers, Damp drives each SmoothDamp, and Repeat carries the angle arithmetic. Directions too
 * short to normalize become zero, which the rotation functions test for. Angles are in degrees at
 * the interface and in radians inside.
 */
#include "engine/core/math.h"

#include <algorithm>
#include <limits>

namespace {

constexpr float kShortestDirection = 1e-5f;

// Casting a double that int cannot hold is undefined, so it is clamped first; NaN would pass
// through the clamp and is handled before it.
int Saturate(double whole) {
    if (std::isnan(whole)) return 0;
    return static_cast<int>(
        std::clamp<double>(whole, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Moves like a spring damped just enough not to swing. From 0 to 10 at rest, with smoothTime 1 and
// deltaTime 0.5, omega is 2, decay 0.368 and nextOffset -7.36, which gives 2.64. The caller must
// keep the velocity between calls.
template <class T>
T Damp(T current, T target, T& velocity, float smoothTime, float deltaTime) {
    const float omega = 2 / std::max(smoothTime, 0.0001f);
    const float decay = std::exp(-omega * deltaTime);
    const T offset = current - target;
    const T push = (velocity + omega * offset) * deltaTime;
    const T nextOffset = (offset + push) * decay;
    // The offset has changed sides, so the step would overshoot: stop on the target.
    if (glm::dot(offset, nextOffset) < 0) {
        velocity = T(0);
        return target;
    }
    velocity = (velocity - omega * push) * decay;
    return target + nextOffset;
}

template <class T>
T UnitOrZero(T vector) {
    const float length = glm::length(vector);
    return length > kShortestDirection ? vector / length : T(0);
}

/// Rounding errors just below zero would otherwise read as a full turn.
float PositiveDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    if (degrees < -0.0001f) return degrees + 360;
    return std::max(degrees, 0.0f);
}

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

// Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
int RoundToInt(double value) { return Saturate(std::nearbyint(value)); }
int FloorToInt(double value) { return Saturate(std::floor(value)); }
int CeilToInt(double value) { return Saturate(std::ceil(value)); }
int SaturatingAdd(int a, int b) { return Saturate(static_cast<double>(a) + b); }

float Repeat(float value, float length) {
    if (length <= 0) return 0;
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can turn a tiny negative value into the length itself, which must read as 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

// With length 3, the value 4 has passed the end by 1 and gives 2.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, length * 2) - length); }

// The shorter way round, above -180 and up to 180: from 10 to 350 the turn is 340, so the result
// is -20.
float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + (target > current ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep) {
    const float distance = glm::distance(current, target);
    return distance <= maxStep || distance == 0 ? target : current + (target - current) * (maxStep / distance);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime) {
    return Damp(current, target, velocity, smoothTime, deltaTime);
}

float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // The target is restated next to the current angle: from 350 to 10 it heads for 370, so
    // results may leave 0..360.
    return Damp(current, current + DeltaAngle(current, target), velocity, smoothTime, deltaTime);
}

Vec2 Normalized(Vec2 vector) { return UnitOrZero(vector); }
Vec3 Normalized(Vec3 vector) { return UnitOrZero(vector); }

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    // The rightmost turn applies first: roll, then pitch, then yaw. EulerAngles relies on this
    // order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAngles(Quat rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float pitch = PositiveDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, yaw and roll are the same turn: call it yaw.
    if (level < 1e-5) return {pitch, PositiveDegrees(std::atan2(-axes[0].z, axes[0].x)), 0};
    return {pitch, PositiveDegrees(std::atan2(forward.x, forward.z)),
            PositiveDegrees(std::atan2(axes[0].y, axes[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat{} : glm::angleAxis(glm::radians(degrees), unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 ahead = Normalized(forward);
    if (ahead == Vec3(0)) return {};
    Vec3 right = Normalized(glm::cross(up, ahead));
    // Here up is parallel to ahead and gives no right. The sign makes straight up and straight
    // down share the same right.
    if (right == Vec3(0))
        right = std::abs(ahead.y) > 0.5f ? Normalized(glm::cross(ahead, kForward) * glm::sign(ahead.y))
                                         : Normalized(glm::cross(kUp, ahead));
    return glm::quat_cast(glm::mat3(right, glm::cross(ahead, right), ahead));
}

Quat Slerp(Quat from, Quat to, float fraction) { return glm::normalize(glm::slerp(from, to, Clamp01(fraction))); }

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, at most 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat RotateTowards(Quat current, Quat target, float maxDegrees) {
    const float angle = AngleBetween(current, target);
    return angle <= maxDegrees || angle == 0 ? target : Slerp(current, target, maxDegrees / angle);
}

float YawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }
