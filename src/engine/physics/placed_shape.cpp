/*
 * Answers geometric questions about one scaled, rotated convex shape: its bounds, the surface
 * point nearest to a point or segment, its most upward face, and whether it overlaps another
 * shape. Point queries turn the point into the shape's own frame, solve there around the origin,
 * and turn the answer back. The segment query bisects on the point query, and the overlap test
 * relies on the segment query when either shape is rounded. Other pairs, of boxes and cylinders,
 * go to Bullet.
 */
#include "engine/physics/placed_shape.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCylinderShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

namespace {

// Sixteen halvings narrow the place on the segment to 1/65536 of its length.
constexpr int kSegmentBisections = 16;
constexpr float kOnFaceTolerance = 0.002f;

float SignOf(float value) { return value < 0 ? -1.0f : 1.0f; }

// The fallback covers vectors too short to have a usable direction, such as from a capsule's axis
// to a point on it.
Vec3 DirectionOr(Vec3 vector, Vec3 fallback) {
    const float length = glm::length(vector);
    return length > 1e-7f ? vector / length : fallback;
}

// These three work in the shape's own space.

SurfacePoint NearestOnBox(Vec3 half, Vec3 point) {
    const Vec3 clamped = glm::clamp(point, -half, half);
    if (const float distance = glm::distance(point, clamped); distance > 0) {
        return {clamped, (point - clamped) / distance, distance};
    }
    // On or inside the box, the way out is through the face with the least depth; ties go to y,
    // then x. With half (1, 2, 3) and point (0.5, 0, 0) the depths are (0.5, 2, 3), which gives
    // the point (1, 0, 0), normal +x and distance -0.5.
    const Vec3 depth = half - glm::abs(point);
    const int axis = depth.y <= depth.x && depth.y <= depth.z ? 1 : depth.x <= depth.z ? 0 : 2;
    Vec3 normal{0};
    normal[axis] = SignOf(point[axis]);
    return {point + normal * depth[axis], normal, -depth[axis]};
}

SurfacePoint NearestOnCapsule(Vec3 half, Vec3 point) {
    // Zero for a sphere, which is thus a capsule with no straight part.
    const float reach = half.y - half.x;
    const Vec3 onAxis{0, glm::clamp(point.y, -reach, reach), 0};
    const Vec3 normal = DirectionOr(point - onAxis, kRight);
    return {onAxis + normal * half.x, normal, glm::distance(point, onAxis) - half.x};
}

/// A cylinder is a rectangle in the plane through its axis and the point.
SurfacePoint NearestOnCylinder(Vec3 half, Vec3 point) {
    const Vec3 outward = DirectionOr(Flat(point), kRight);
    // The third coordinate is 0 and half.z equals half.x, so depth.x never exceeds depth.z and the
    // z face is never chosen. The answer therefore stays in the plane.
    const SurfacePoint inPlane = NearestOnBox(half, {glm::length(Flat(point)), point.y, 0});
    return {outward * inPlane.point.x + kUp * inPlane.point.y, outward * inPlane.normal.x + kUp * inPlane.normal.y,
            inPlane.distance};
}

/// Calls `use(shape, pose)` with a box or a cylinder in Bullet's terms, placed relative to `origin`.
template <class Use>
bool WithBulletShape(const PlacedShape& shape, Vec3 origin, Use&& use) {
    const Vec3 at = shape.center - origin;
    const Quat& turn = shape.rotation;
    const btTransform pose(btQuaternion(turn.x, turn.y, turn.z, turn.w), btVector3(at.x, at.y, at.z));
    const btVector3 half(shape.halfSize.x, shape.halfSize.y, shape.halfSize.z);
    btBoxShape box(half);
    btCylinderShape cylinder(half);
    btConvexShape& chosen = shape.kind == Shape::Kind::Box ? static_cast<btConvexShape&>(box) : cylinder;
    // Bullet shrinks the core of these shapes by their margin, and the distance test in Overlaps
    // looks at the core alone. With a margin left on, shapes that touch could count as apart.
    chosen.setMargin(0);
    return use(chosen, pose);
}

}  // namespace

PlacedShape PlacedShape::Of(const Shape& shape, Vec3 position, Quat rotation, Vec3 scale) {
    Vec3 half = glm::abs(shape.size * scale) * 0.5f;
    // A capsule of radius 0.5 and height 2 under scale (2, 1, 1) has halves (1, 1, 0.5) at first,
    // then radius 1 and half height 1: it has become a sphere.
    if (shape.kind != Shape::Kind::Box) half.x = half.z = std::max(half.x, half.z);
    if (shape.kind == Shape::Kind::Sphere) half = Vec3(std::max(half.x, half.y));
    // Keeps the half height at or above the radius, so that the segment's half length, y minus x,
    // is never negative. HalfAxis and the clamp in NearestOnCapsule depend on that.
    if (shape.kind == Shape::Kind::Capsule) half.y = std::max(half.x, half.y);
    return {shape.kind, position + rotation * (shape.center * scale), rotation, half};
}

Bounds PlacedShape::WorldBounds() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // A rounded shape reaches as far as its segment plus the radius. For the others, each world
    // axis adds up what the three turned half sizes contribute; a cylinder gets the bounds of the
    // box around it, which can be looser than its own.
    const Vec3 reach =
        IsRounded() ? glm::abs(HalfAxis()) + halfSize.x
                    : glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z;
    return {center - reach, center + reach};
}

SurfacePoint PlacedShape::Nearest(Vec3 point) const {
    // The conjugate undoes the rotation only if the quaternion has unit length. Distances then
    // need no conversion on the way back.
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    const SurfacePoint nearest = IsRounded()                ? NearestOnCapsule(halfSize, local)
                                 : kind == Shape::Kind::Box ? NearestOnBox(halfSize, local)
                                                            : NearestOnCylinder(halfSize, local);
    return {center + rotation * nearest.point, rotation * nearest.normal, nearest.distance};
}

SurfacePoint PlacedShape::Nearest(Vec3 from, Vec3 to) const {
    // The distance to a convex shape is convex along a line, and the normal gives its slope: bisect on that.
    const Vec3 along = to - from;
    SurfacePoint before = Nearest(from);
    // Not closing in at the start means that no later point is nearer. A segment of zero length
    // also ends here, since its dot product is 0.
    if (glm::dot(before.normal, along) >= 0) return before;
    SurfacePoint after = Nearest(to);
    if (glm::dot(after.normal, along) <= 0) return after;

    float low = 0;
    float high = 1;
    for (int i = 0; i < kSegmentBisections; ++i) {
        const float middle = (low + high) * 0.5f;
        const SurfacePoint nearest = Nearest(from + along * middle);
        const bool stillClosing = glm::dot(nearest.normal, along) < 0;
        (stillClosing ? low : high) = middle;
        (stillClosing ? before : after) = nearest;
    }
    if (before.distance > 0 && after.distance > 0) return before.distance < after.distance ? before : after;

    // The segment runs through the shape: take the way out that clears both its ends sooner.
    for (SurfacePoint* way : {&before, &after}) {
        // Measures the deeper end against the plane of each way out. If one plane has the ends at
        // -0.1 and -0.3 and the other has its deeper end at -0.5, the first wins with -0.3.
        way->distance = std::min(glm::dot(from - way->point, way->normal), glm::dot(to - way->point, way->normal));
    }
    return before.distance > after.distance ? before : after;
}

Vec3 PlacedShape::TopFaceNormal(Vec3 surfacePoint) const {
    if (IsRounded()) return Nearest(surfacePoint).normal;

    const Vec3 local = glm::conjugate(rotation) * (surfacePoint - center);
    // Straight down is the lowest possible start, and also the answer when the point lies on none
    // of the faces considered.
    Vec3 best = -kUp;
    const auto consider = [&](Vec3 faceNormal, float faceDistance) {
        const Vec3 normal = rotation * faceNormal;
        // The tolerance admits a point slightly below a face, so at the top edge of an upright box
        // both the top and the side qualify, and the top wins with y = 1.
        if (glm::dot(local, faceNormal) >= faceDistance - kOnFaceTolerance && normal.y > best.y) best = normal;
    };
    consider(kUp * SignOf(local.y), halfSize.y);
    if (kind == Shape::Kind::Cylinder) {
        consider(DirectionOr(Flat(local), kRight), halfSize.x);
    } else {
        consider(kRight * SignOf(local.x), halfSize.x);
        consider(kForward * SignOf(local.z), halfSize.z);
    }
    return best;
}

bool PlacedShape::Overlaps(const PlacedShape& other) const {
    if (IsRounded()) return other.Nearest(center - HalfAxis(), center + HalfAxis()).distance <= halfSize.x;
    // The swapped call returns at its first line because the other shape is rounded, so this goes
    // one level deep.
    if (other.IsRounded()) return other.Overlaps(*this);

    return WithBulletShape(*this, center, [&](const btConvexShape& a, const btTransform& poseA) {
        return WithBulletShape(other, center, [&](const btConvexShape& b, const btTransform& poseB) {
            btGjkEpaSolver2::sResults result;
            // Distance returns true when it finds the shapes separated, hence the negation. The
            // vector is only its first guess at a direction.
            return !btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(1, 0, 0), result);
        });
    });
}
