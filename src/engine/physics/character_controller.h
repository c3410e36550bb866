#pragma once

#include "engine/physics/collider.h"

/// An upright capsule that is moved by displacements: it slides along walls, takes steps and ramps, and is pushed out
/// of whatever moves into it. Its object's position is its feet. It is a solid collider and a mover; movers that are
/// characters do not block one another. To teleport it, set the object's position.
class CharacterController final : public Collider {
public:
    struct Settings {
        float radius = 0.3f;
        float height = 1.6f;
        float stepHeight = 0.3f;
        float slopeLimit = 50;  ///< Degrees; anything steeper is a wall.
        LayerMask blockedBy = kAllLayers;
    } settings;

    /// The gap that it keeps to every surface. The capsule's lower end is this far above the feet.
    static constexpr float kSkin = 0.02f;

    /// Does nothing while disabled.
    void Move(Vec3 displacement);

    /// Whether the last move ended on walkable ground.
    bool IsGrounded() const { return _isGrounded; }
    /// What it then stood on, or null.
    Collider* Ground() const { return _ground.Get(); }
    /// The last move as it turned out, over the time of its step or frame.
    Vec3 Velocity() const { return _velocity; }

private:
    void OnEnable() override;
    bool MovesByItself() const override { return true; }

    Ref<Collider> _ground;
    Vec3 _velocity{0};
    bool _isGrounded = false;
};
