#pragma once

#include <memory>

#include "engine/navigation/nav_mesh.h"

struct rcPolyMesh;
struct rcPolyMeshDetail;

/// Recast's polygons and their heights, from which a NavMesh is put together.
struct BakedPolygons {
    std::shared_ptr<rcPolyMesh> mesh;
    std::shared_ptr<rcPolyMeshDetail> detail;
};

/// Nothing when no ground is left, or when baking fails, which is logged.
std::optional<BakedPolygons> BakePolygons(const NavGeometry& geometry);
