#pragma once

#include <optional>
#include <span>

#include "engine/physics/sweep.h"

class Collider;

/// One move of an upright capsule among obstacles. Everything is measured from where its feet were at the start, which
/// keeps the precision far out on a course.
class CapsuleWalk {
public:
    struct Obstacle {
        PlacedShape shape;
        Collider* collider = nullptr;
    };
    struct Body {
        float radius = 0;  ///< With the skin, like the height.
        float height = 0;
        float stepHeight = 0;
        float minGroundNormalY = 0;
    };

    /// How far a grounded capsule follows the ground down, so that it does not hop down ramps.
    static constexpr float kSnapDistance = 0.3f;

    CapsuleWalk(const Body& body, std::span<const Obstacle> obstacles) : _body(body), _obstacles(obstacles) {}

    /// Pushes out of overlaps, then goes up, sideways and down.
    void Move(Vec3 displacement, bool wasGrounded);

    Vec3 Feet() const { return _feet; }
    /// Null unless the move ended on walkable ground.
    Collider* Ground() const { return _ground; }

private:
    struct Hit : SweepHit {
        const Obstacle* obstacle = nullptr;
    };

    Vec3 LowerCenter() const { return _feet + kUp * _body.radius; }
    Vec3 UpperCenter() const { return _feet + kUp * (_body.height - _body.radius); }
    /// Goes as far as it can, and tells what stopped it.
    std::optional<Hit> Advance(Vec3 displacement);
    bool CanStandOn(const Hit& hit) const;

    void PushOut();
    void MoveVertically(float distance);
    /// False when a wall was in the way.
    bool MoveSideways();
    void TryStepUp(Vec3 from);
    void SnapDown(float distance);

    Body _body;
    std::span<const Obstacle> _obstacles;
    Vec3 _sideways{0};
    Vec3 _feet{0};
    Collider* _ground = nullptr;
};
