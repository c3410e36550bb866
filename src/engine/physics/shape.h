#pragma once

#include "engine/core/math.h"

/// A box along the world's axes.
struct Bounds {
    Vec3 min;
    Vec3 max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    Bounds Grown(float margin) const { return {min - margin, max + margin}; }
    Bounds Merged(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

/// A convex shape in its object's space. Capsules and cylinders stand upright, and a height includes the caps.
struct Shape {
    enum class Kind { Box, Sphere, Capsule, Cylinder };

    Kind kind = Kind::Box;
    Vec3 size{1};  ///< Of the box around it.
    Vec3 center{0};

    static Shape Box(Vec3 size, Vec3 center = {}) { return {Kind::Box, size, center}; }
    static Shape Sphere(float radius, Vec3 center = {}) { return {Kind::Sphere, Vec3(2 * radius), center}; }
    static Shape Capsule(float radius, float height, Vec3 center = {}) {
        return {Kind::Capsule, {2 * radius, height, 2 * radius}, center};
    }
    static Shape Cylinder(float radius, float height, Vec3 center = {}) {
        return {Kind::Cylinder, {2 * radius, height, 2 * radius}, center};
    }
};
