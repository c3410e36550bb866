#pragma once

#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed and measured in metres: x right, y up, z forward. Angles are degrees.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

/// The fraction is clamped to 0..1; glm::mix is the form that overshoots.
template <class T>
T Lerp(const T& from, const T& to, float fraction) {
    return from + (to - from) * Clamp01(fraction);
}

/// Where `value` lies between the two ends, in 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

/// Halves go to the even neighbour. These three saturate at the limits of int, and give 0 for a NaN.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);
int SaturatingAdd(int a, int b);

/// Wraps into [0, length).
float Repeat(float value, float length);
/// Runs from 0 up to `length` and back again.
float PingPong(float value, float length);
/// The shorter turn from one heading to another, in -180..180.
float DeltaAngle(float from, float to);

float MoveTowards(float current, float target, float maxStep);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxStep);

/// A critically damped spring that arrives in about `smoothTime`; `velocity` carries its state between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float deltaTime);
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float deltaTime);

/// A unit vector, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
inline float LengthSquared(Vec2 vector) { return glm::dot(vector, vector); }
inline float LengthSquared(Vec3 vector) { return glm::dot(vector, vector); }
/// The vector without its height.
inline Vec3 Flat(Vec3 vector) { return {vector.x, 0, vector.z}; }

/// Rolls (z), then pitches (x, positive looks down), then yaws (y, positive turns right).
Quat Euler(Vec3 degrees);
inline Quat Euler(float pitch, float yaw, float roll) { return Euler(Vec3{pitch, yaw, roll}); }
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAngles(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns kForward onto `forward`; no turn for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// By the shorter way, with the fraction clamped to 0..1.
Quat Slerp(Quat from, Quat to, float fraction);
float AngleBetween(Quat a, Quat b);
Quat RotateTowards(Quat current, Quat target, float maxDegrees);
/// The heading of a direction about the vertical.
float YawOf(Vec3 direction);

/// An upright rectangle, from its bottom left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= min.x + size.x && point.y <= min.y + size.y;
    }
};
