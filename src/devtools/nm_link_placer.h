#pragma once

#include <vector>

#include "engine/navigation/nav_link.h"

namespace BrenkX1Tool {

/// Finds the navigation links that have an end off the mesh.
class NM_Link_Placer final : public Component {
public:
    struct Settings {
        Ref<SceneObject> parent;  ///< Where to look; below the tool itself when empty.

        // What a link placed by hand is made with.
        bool createLinkMode = false;
        Template navmeshLinkPrefab;
        float width = 3;
        int costModifier = -1;
        bool bidirectional = true;
        bool autoUpdatePosition = true;
        int agentTypeID = 0;
        int areaTypeID = 0;
        Vec3 startPos{0};
    } settings;

    void ToggleCreateLinkMode() { SetCreateLinkMode(!settings.createLinkMode); }
    void SetCreateLinkMode(bool value);

    void CheckBrokenNavMeshLinks();
    /// What the last check found.
    const std::vector<Ref<NavLink>>& BrokenNavMeshLinks() const { return _brokenNavMeshLinks; }

private:
    std::vector<Ref<NavLink>> _brokenNavMeshLinks;
};

}  // namespace BrenkX1Tool
