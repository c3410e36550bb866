/*
 * Ties a component's shape to the collision world: enabling adds it and disabling removes it,
 * while a new shape or transform only marks it stale, to be placed again before the world's next
 * search.
 */
#include "engine/physics/collider.h"

#include "engine/physics/collision_world.h"

Collider::Collider(const Shape& shape, Solidity solidity) : _shape(shape), _isTrigger(solidity == Solidity::Trigger) {}

void Collider::SetShape(const Shape& shape) {
    _shape = shape;
    // Ignored while disabled; enabling places the shape afresh.
    RunState<CollisionWorld>().MarkStale(*this);
}

PlacedShape Collider::Placed() const {
    return PlacedShape::Of(_shape, Object().Position(), Object().Rotation(), Object().WorldScale());
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const SurfacePoint nearest = Placed().Nearest(point);
    return nearest.distance > 0 ? nearest.point : point;
}

void Collider::OnEnable() {
    WatchTransform();
    RunState<CollisionWorld>().Add(*this);
}

void Collider::OnDisable() { RunState<CollisionWorld>().Remove(*this); }

void Collider::OnTransformChanged() { RunState<CollisionWorld>().MarkStale(*this); }
