#include "engine/physics/collision_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "engine/physics/kinematic_body.h"

namespace {

/// Room around a collider that has moved, so that most further moves leave the tree alone.
constexpr float kMovingMargin = 0.25f;
constexpr int kLeastAddedForBalancing = 32;
/// Bullet's bottom-up building is cubic, so it only gets the smallest groups.
constexpr int kBottomUpLeaves = 4;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM({bounds.min.x, bounds.min.y, bounds.min.z}, {bounds.max.x, bounds.max.y, bounds.max.z});
}

}  // namespace

CollisionWorld::CollisionWorld() : _tree(std::make_unique<btDbvt>()) {}
CollisionWorld::~CollisionWorld() = default;

void CollisionWorld::Add(Collider& collider) {
    if (collider._serial == 0) collider._serial = ++_lastSerial;
    collider._leaf = _tree->insert(VolumeOf(Place(collider)), &collider);
    ++_addedSinceBalancing;
    Reclassify(collider);
}

void CollisionWorld::Remove(Collider& collider) {
    if (!collider._leaf) return;
    _tree->remove(std::exchange(collider._leaf, nullptr));
    if (std::exchange(collider._stale, false)) std::erase(_stale, &collider);
    if (collider._isMover) std::erase(_movers, &collider);
    _contacts.EndAllOf(collider);
}

void CollisionWorld::MarkStale(Collider& collider) {
    if (collider._leaf && !std::exchange(collider._stale, true)) _stale.push_back(&collider);
}

void CollisionWorld::Reclassify(Collider& collider) {
    if (!collider._leaf) return;
    if (collider._isMover) std::erase(_movers, &collider);
    collider._isMover = collider.MovesByItself() || collider.Object().GetInParents<KinematicBody>();
    if (collider._isMover) _movers.push_back(&collider);
}

void CollisionWorld::Refresh() {
    for (Collider* collider : _stale) {
        collider->_stale = false;
        btDbvtVolume volume = VolumeOf(Place(*collider));
        _tree->update(collider->_leaf, volume, kMovingMargin);
    }
    _stale.clear();

    // A course is added from one end to the other, which by itself would grow the tree into a list.
    if (_addedSinceBalancing > std::max(kLeastAddedForBalancing, _tree->m_leaves / 4)) {
        _tree->optimizeTopDown(kBottomUpLeaves);
        _addedSinceBalancing = 0;
    }
}

Bounds CollisionWorld::Place(Collider& collider) {
    collider._placed = collider.Placed();
    const Bounds bounds = collider._placed.WorldBounds();
    // Bounds that are not numbers, or endless, would spread through the tree's boxes, hiding the other colliders and
    // breaking its balancing. Such a collider keeps a leaf of no size at the origin, and meets nothing until it moves.
    const auto isFinite = [](Vec3 corner) {
        return std::isfinite(corner.x) && std::isfinite(corner.y) && std::isfinite(corner.z);
    };
    collider._isNowhere = !isFinite(bounds.min) || !isFinite(bounds.max);
    return collider._isNowhere ? Bounds{Vec3(0), Vec3(0)} : bounds;
}

std::span<const CollisionWorld::Candidate> CollisionWorld::Near(const Bounds& bounds, LayerMask layers) {
    Refresh();
    _near.clear();
    if (_tree->m_root) Collect(*_tree->m_root, bounds, layers);
    // By age, so that no answer depends on the shape of the tree.
    std::sort(_near.begin(), _near.end(),
              [](const Candidate& a, const Candidate& b) { return a.collider->_serial < b.collider->_serial; });
    return _near;
}

void CollisionWorld::Collect(const btDbvtNode& node, const Bounds& bounds, LayerMask layers) {
    if (!Intersect(node.volume, VolumeOf(bounds))) return;
    if (node.isinternal()) {
        Collect(*node.childs[0], bounds, layers);
        Collect(*node.childs[1], bounds, layers);
    } else if (auto* collider = static_cast<Collider*>(node.data);
               !collider->_isNowhere && (layers & MaskOf(collider->Object().Layer()))) {
        _near.push_back({collider, &collider->_placed});
    }
}

void CollisionWorld::FindTouchingPairs() {
    Refresh();
    _touching.clear();
    for (Collider* mover : _movers) {
        if (mover->_isNowhere) continue;
        for (const auto& [other, shape] : Near(mover->_placed.WorldBounds(), kAllLayers)) {
            if (!mover->_isTrigger && !other->_isTrigger) continue;
            if (&other->Object() == &mover->Object()) continue;
            const bool otherIsOlder = other->_serial < mover->_serial;
            if (other->_isMover && otherIsOlder) continue;  // Found from the other side.
            if (!mover->_placed.Overlaps(*shape)) continue;
            Collider* first = otherIsOlder ? other : mover;
            Collider* second = otherIsOlder ? mover : other;
            _touching.push_back({{first->_serial, second->_serial}, first, second});
        }
    }
    std::sort(_touching.begin(), _touching.end(),
              [](const ColliderPair& a, const ColliderPair& b) { return a.serials < b.serials; });
}

void CollisionWorld::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Contacts) return;
    FindTouchingPairs();
    _contacts.Step(_touching);
}
