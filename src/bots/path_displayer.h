#pragma once

#include <vector>

#include "bots/agent_link_mover.h"

class LineRenderer;

/// Holds what a drawing of an agent's path is made from. It draws nothing itself.
class PathDisplayer final : public Component {
public:
    struct LinkPosition {
        Vec3 startPosition{0};
        Vec3 endPosition{0};

        bool operator==(const LinkPosition&) const = default;
    };

    struct Settings {
        float resolution = 25;
        Ref<LineRenderer> lineRenderer;
        Ref<NavAgent> agent;
        Ref<Navro::AI::AgentLinkMover> linkMover;
    } settings;

    std::vector<NavMesh::Corner> path;
    std::vector<LinkPosition> cornersThatAreLinks;
    std::vector<Vec3> lastCorners;
};
