#pragma once

#include "engine/core/bounds.h"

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
