#pragma once

#include <array>

#include "engine/core/math.h"

/// Where a picture is taken from, and through what lens.
class Viewpoint {
public:
    struct Lens {
        float fieldOfView = 52;
        float orthographicSize = 0;  ///< Half the height seen; 0 for perspective.
        float aspect = 1;
        float nearPlane = 0.2f;
        float farPlane = 900;
    };

    Viewpoint() : Viewpoint({}, Quat(1, 0, 0, 0), Lens()) {}
    Viewpoint(Vec3 eye, Quat rotation, const Lens& lens);

    Vec3 Eye() const { return _eye; }
    Quat Rotation() const { return _rotation; }
    Vec3 Forward() const { return _forward; }
    float FarPlane() const { return _farPlane; }
    const Mat4& WorldToClip() const { return _worldToClip; }
    /// Half the width and height of the view, that many metres ahead.
    Vec2 HalfExtentAt(float depth) const { return _orthographic ? _halfExtent : _halfExtent * depth; }

    /// Whether any of the sphere may be in view.
    bool Sees(Vec3 center, float radius) const {
        for (const Vec4& plane : _planes) {
            if (glm::dot(Vec3(plane), center) + plane.w < -radius) return false;
        }
        return true;
    }

private:
    Vec3 _eye;
    Quat _rotation;
    Vec3 _forward;
    Vec2 _halfExtent;
    float _farPlane;
    bool _orthographic;
    Mat4 _worldToClip;
    std::array<Vec4, 6> _planes;
};
