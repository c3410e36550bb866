#pragma once

#include "engine/core/math.h"

class SceneObject;

/// The places in the world that open a shop. Like the walk-in zones, each stands on the floor at `at`, is open towards
/// -z and takes kRadius of floor.
namespace Zones {

SceneObject& ShoeShop(SceneObject& parent, Vec3 at);
SceneObject& KeyboardShop(SceneObject& parent, Vec3 at);

/// The three eggs in a row along x, centred on `at`. The stands are the children of what is returned, cheapest first.
SceneObject& EggStands(SceneObject& parent, Vec3 at, float spacing = 4.2f);

/// Sells the stair of that id in the catalogue: `stair` is hidden until it is owned, and then the stand goes.
SceneObject& StairShop(SceneObject& parent, Vec3 at, int id, SceneObject& stair);

}  // namespace Zones
