#pragma once

#include "engine/physics/placed_shape.h"
#include "engine/scene/component.h"

struct btDbvtNode;

enum class Solidity { Solid, Trigger };

/// Gives its object a shape that follows the object's pose and scale. A solid one stops characters; a trigger only
/// reports the movers that touch it. Switch it off with SetEnabled.
///
///     platform.Add<Collider>(Shape::Box({4, 1, 4}));
///     coin.Add<Collider>(Shape::Sphere(0.6f), Solidity::Trigger);
class Collider : public Component {
public:
    explicit Collider(const Shape& shape = {}, Solidity solidity = Solidity::Solid);

    void SetShape(const Shape& shape);
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger) { _isTrigger = isTrigger; }
    /// A character, or a collider on or below the object of a KinematicBody. Known once it is enabled.
    bool IsMover() const { return _isMover; }

    /// These three also answer for a collider that is switched off.
    PlacedShape Placed() const;
    Bounds WorldBounds() const { return Placed().WorldBounds(); }
    /// The point itself when it lies inside.
    Vec3 ClosestPoint(Vec3 point) const;

protected:
    void OnEnable() override;

private:
    friend class CollisionWorld;

    void OnDisable() override;
    void OnTransformChanged() override;
    virtual bool MovesByItself() const { return false; }

    Shape _shape;
    bool _isTrigger = false;
    bool _isMover = false;

    // Kept by the collision world while the collider is enabled.
    PlacedShape _placed;
    btDbvtNode* _leaf = nullptr;
    std::uint64_t _serial = 0;
    bool _stale = false;
    bool _isNowhere = false;  ///< Its pose is not a number, or endless: it meets nothing until it moves.
};
