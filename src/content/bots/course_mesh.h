#pragma once

#include <optional>
#include <vector>

#include "content/courses/route.h"
#include "engine/navigation/nav_surface.h"

namespace Bots {

/// The areas of the links.
enum LinkArea { kRunArea, kJumpArea, kLadderArea };

/// A point of a stage's route at which a bot can stand.
struct Foothold {
    Vec3 position;
    bool reachedOnFoot = false;  ///< With no link from the foothold before.
    bool isBeforeHazard = false;
};
using Trail = std::vector<Foothold>;

/// The fixed footing and the traps beside the whole route, whether or not their sections are shown.
NavGeometry GeometryAlong(const CourseRoute& route, const SceneObject& course);

/// The place on the mesh for a point that lies on the footing; nothing where the mesh does not cover it.
std::optional<Vec3> OnMesh(const NavMesh& mesh, Vec3 point);

/// Finds a stage's footholds and adds a link under the surface wherever one cannot be walked to from the last. Bots
/// cannot ride, so they leap over footing that moves.
Trail LayTrail(const StageRoute& stage, NavSurface& surface);

}  // namespace Bots
