#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/placed_shape.h"

/// Who a mesh is baked for.
struct NavBody {
    float radius = 0.2f;  ///< How far the mesh keeps from edges and walls. More would erase narrow beams.
    float height = 1.6f;
    float stepHeight = 0.3f;
    float slopeLimit = 50;
};

/// What a mesh is baked from. Collider::Placed gives the shapes, also of what is switched off.
struct NavGeometry {
    std::vector<PlacedShape> solids;
    std::vector<PlacedShape> hazards;  ///< In the way like solids, but never stood on.
    Bounds bounds;                     ///< What lies outside is left out.
    NavBody body;
};

/// The ground that agents can walk on, and the links that join its pieces.
class NavMesh {
public:
    struct Link {
        Vec3 start;
        Vec3 end;
        bool bidirectional = false;
    };
    struct Corner {
        Vec3 position;
        int link = -1;  ///< The index of the link that leads from here to the next corner, if one does.
    };

    /// Empty when the geometry has no walkable top.
    explicit NavMesh(const NavGeometry& geometry = {});
    ~NavMesh();

    const NavBody& Body() const { return _body; }
    /// Replaces the links. Each end must lie on the mesh, or the link is not attached.
    void SetLinks(std::span<const Link> links);
    bool IsAttached(int link) const;

    /// The nearest point of the mesh, if it is within `reach`.
    std::optional<Vec3> NearestPoint(Vec3 point, float reach) const;
    /// The nearest point on the mesh's outline, for a point on or beside the mesh.
    std::optional<Vec3> NearestEdge(Vec3 point, float reach) const;
    /// Whether the straight line between two points of the mesh stays on it.
    bool IsStraightWalk(Vec3 from, Vec3 to) const;
    /// Fills `corners` from start to end. False, with no corners, unless there is a way that goes all the way.
    bool FindPath(Vec3 from, Vec3 to, std::vector<Corner>& corners) const;

private:
    struct Data;

    NavBody _body;
    std::unique_ptr<Data> _data;
};
