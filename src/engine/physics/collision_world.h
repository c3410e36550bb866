#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/contact_list.h"

struct btDbvt;

/// The run's enabled colliders, in a tree of bounding boxes. Only what moved is updated, and only movers look for
/// contacts, so a step costs the same on a long course as on a short one. Game code uses Physics instead.
class CollisionWorld final : public FrameSystem {
public:
    struct Candidate {
        Collider* collider;
        const PlacedShape* shape;
    };

    CollisionWorld();
    ~CollisionWorld() override;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider);
    /// Looks again at whether the collider is a mover.
    void Reclassify(Collider& collider);

    /// The colliders on those layers that may reach into the bounds. Good until the next call.
    std::span<const Candidate> Near(const Bounds& bounds, LayerMask layers);

private:
    void OnPhase(FramePhase phase) override;
    void Refresh();
    /// Takes the collider's shape as it stands now, and gives the bounds for its leaf.
    static Bounds Place(Collider& collider);
    void Collect(const btDbvtNode& node, const Bounds& bounds, LayerMask layers);
    void FindTouchingPairs();

    std::unique_ptr<btDbvt> _tree;
    std::vector<Collider*> _stale;
    std::vector<Collider*> _movers;
    std::vector<Candidate> _near;
    std::vector<ColliderPair> _touching;
    ContactList _contacts;
    std::uint64_t _lastSerial = 0;
    int _addedSinceBalancing = 0;
};
