#pragma once

#include <memory>
#include <vector>

#include "engine/navigation/nav_link.h"
#include "engine/navigation/nav_mesh.h"

/// The scene's navigation mesh with the links on and below its object. It can be baked while the scene is asleep.
class NavSurface final : public Component {
public:
    /// The one enabled last, or null.
    static NavSurface* Current();

    void Bake(const NavGeometry& geometry);
    /// Joins the mesh by the links as they are now.
    void ConnectLinks();

    const NavMesh& Mesh() const { return *_mesh; }
    /// By a corner's index; null once the link is gone.
    NavLink* Link(int index) const { return _links.at(static_cast<std::size_t>(index)).Get(); }
    /// The links with an end that found no ground.
    std::vector<NavLink*> UnattachedLinks() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<NavMesh> _mesh = std::make_unique<NavMesh>();
    std::vector<Ref<NavLink>> _links;
};
