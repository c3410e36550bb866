/*
 * Reports enabled navigation links with an end off the mesh, by testing both ends against the
 * current surface.
 */
#include "devtools/nm_link_placer.h"

#include "engine/navigation/nav_surface.h"

namespace BrenkX1Tool {
namespace {

// An end counts if an edge lies within the body's radius, or ground does. The ground search
// reaches two body heights, but with radius 0.5 a point 0.6 away is still refused. Without a
// surface nothing is connected, so every enabled link searched is reported.
bool IsConnected(Vec3 endpoint) {
    const NavSurface* surface = NavSurface::Current();
    if (!surface) return false;
    const NavMesh& mesh = surface->Mesh();
    if (mesh.NearestEdge(endpoint, mesh.Body().radius)) return true;
    const auto ground = mesh.NearestPoint(endpoint, 2 * mesh.Body().height);
    return ground && glm::distance(*ground, endpoint) <= mesh.Body().radius;
}

}  // namespace

void NM_Link_Placer::SetCreateLinkMode(bool value) {
    settings.createLinkMode = value;
    settings.startPos = {};
}

void NM_Link_Placer::CheckBrokenNavMeshLinks() {
    _brokenNavMeshLinks.clear();
    const SceneObject& searched = settings.parent ? *settings.parent : Object();
    for (NavLink* link : searched.GetAllInChildren<NavLink>(Inactive::Include)) {
        if (!link->IsActiveAndEnabled()) continue;
        if (!IsConnected(link->WorldStart()) || !IsConnected(link->WorldEnd())) _brokenNavMeshLinks.emplace_back(link);
    }
    Log::Info("[NM_Link_Placer] Found {} broken NavMesh link(s) under '{}'.", _brokenNavMeshLinks.size(),
              searched.Name());
}

}  // namespace BrenkX1Tool
