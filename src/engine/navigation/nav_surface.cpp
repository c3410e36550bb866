/*
 * Keeps the run's current surface and lines up NavLinks with the mesh's link indices. Bake comes
 * first, since it replaces the mesh and drops the links; ConnectLinks then attaches them.
 */
#include "engine/navigation/nav_surface.h"

namespace {

struct CurrentSurface {
    Ref<NavSurface> surface;
};

}  // namespace

NavSurface* NavSurface::Current() { return RunState<CurrentSurface>().surface.Get(); }

void NavSurface::OnEnable() { RunState<CurrentSurface>().surface = this; }

void NavSurface::OnDisable() {
    // A surface enabled later keeps its place when an earlier one goes.
    if (Current() == this) RunState<CurrentSurface>().surface = nullptr;
}

void NavSurface::Bake(const NavGeometry& geometry) {
    _mesh = std::make_unique<NavMesh>(geometry);
    _links.clear();
}

void NavSurface::ConnectLinks() {
    _links.clear();
    std::vector<NavMesh::Link> ways;
    // `_links` and `ways` grow in step, so an index means the same link in both.
    for (NavLink* link : Object().GetAllInChildren<NavLink>(Inactive::Include)) {
        _links.emplace_back(link);
        ways.push_back({link->WorldStart(), link->WorldEnd(), link->settings.bidirectional});
    }
    _mesh->SetLinks(ways);
}

std::vector<NavLink*> NavSurface::UnattachedLinks() const {
    std::vector<NavLink*> unattached;
    for (int index = 0; index < std::ssize(_links); ++index) {
        if (Link(index) && !_mesh->IsAttached(index)) unattached.push_back(Link(index));
    }
    return unattached;
}
