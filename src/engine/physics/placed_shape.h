#pragma once

#include "engine/physics/shape.h"

/// The place on a shape's surface that is nearest to something.
struct SurfacePoint {
    Vec3 point;
    Vec3 normal;         ///< Outwards.
    float distance = 0;  ///< Negative inside.
};

/// A shape as it stands in the world, scaled.
struct PlacedShape {
    Shape::Kind kind = Shape::Kind::Box;
    Vec3 center{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 halfSize{0};  ///< x is a round shape's radius.

    /// Round shapes stay round: they take the largest of the scales across them.
    static PlacedShape Of(const Shape& shape, Vec3 position, Quat rotation = {1, 0, 0, 0}, Vec3 scale = Vec3(1));

    /// A sphere or a capsule: all points within a radius of a segment.
    bool IsRounded() const { return kind == Shape::Kind::Sphere || kind == Shape::Kind::Capsule; }
    /// From the centre of a rounded shape to the upper end of that segment.
    Vec3 HalfAxis() const { return rotation * Vec3(0, halfSize.y - halfSize.x, 0); }

    Bounds WorldBounds() const;
    SurfacePoint Nearest(Vec3 point) const;
    /// For a segment that enters the shape, the distance is how far it must go along the normal to be out of it.
    SurfacePoint Nearest(Vec3 from, Vec3 to) const;
    /// Of the faces that meet at a point of the surface, the normal of the one that looks most upward.
    Vec3 TopFaceNormal(Vec3 surfacePoint) const;
    bool Overlaps(const PlacedShape& other) const;
};
