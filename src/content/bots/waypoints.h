#pragma once

#include "content/bots/course_mesh.h"

namespace Bots {

/// Puts an AIPointManager under each checkpoint. From the root on its pad the waypoints fan out to a few places to
/// rest, then follow the stage's trail to the next root; the last trail ends in an end point.
void AddWaypoints(std::span<const Trail> trails, const NavMesh& mesh, SceneObject& checkPointParent);

}  // namespace Bots
