#pragma once

#include <optional>
#include <vector>

#include "engine/navigation/nav_link.h"
#include "engine/navigation/nav_mesh.h"

/// Walks its object over the scene's navigation mesh to a destination. Agents pass through one another.
class NavAgent final : public Component {
public:
    struct Settings {
        float speed = 3.5f;
        float turnSpeed = 720;  ///< Degrees a second.
        float baseOffset = 0;   ///< How far above the ground the object's origin is.
        float stoppingDistance = 0;
        /// The mesh's heights are rough; the feet are kept on the solid colliders of these layers where there are any.
        LayerMask ground = kAllLayers;
        bool crossesLinks = true;  ///< Otherwise it waits at each link for CompleteLink.
        bool updatePosition = true;
        bool updateRotation = true;
    } settings;

    struct Crossing {
        Vec3 start;  ///< In the direction of travel.
        Vec3 end;
        Ref<NavLink> link;
    };

    /// False, with no destination left, unless there is a way there.
    bool SetDestination(Vec3 destination);
    /// Puts it there, with no destination.
    void Warp(Vec3 position);
    bool HasPath() const { return _next < _path.size(); }

    /// A stopped agent keeps its destination.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool stopped) { _isStopped = stopped; }
    /// Of its own walking: zero while it waits at a link.
    Vec3 Velocity() const { return _velocity; }

    bool IsOnLink() const { return _crossing.has_value(); }
    const std::optional<Crossing>& CurrentLink() const { return _crossing; }
    /// Goes on from the link's end. An object that was brought nearly there walks the rest; any other is put there.
    void CompleteLink();

private:
    friend class AgentSystem;

    void OnEnable() override;
    void OnDisable() override;
    void ClearPath();
    void Advance(float seconds);
    Vec3 WalkFrom(Vec3 feet, float distance);
    Vec3 OnGround(Vec3 feet) const;
    void TurnToward(Vec3 direction, float seconds);
    Vec3 Feet() const { return Object().Position() - kUp * settings.baseOffset; }
    void SetFeet(Vec3 feet) { Object().SetPosition(feet + kUp * settings.baseOffset); }

    std::vector<NavMesh::Corner> _path;
    std::size_t _next = 0;
    std::optional<Crossing> _crossing;
    Vec3 _velocity{0};
    bool _isStopped = false;
};
