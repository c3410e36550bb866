#pragma once

#include <functional>
#include <string_view>

#include "engine/core/math.h"

class SceneObject;

/// What draws the eye to a reward, and what cheers when it is taken.
namespace Pickups {

/// Turns the object about the vertical for as long as it is switched on.
void Turn(SceneObject& object, float secondsPerTurn);

/// Gives a callback, for a signal that `object` owns, that plays the sound and sparkles at `offset` from the object.
std::function<void()> Cheer(SceneObject& object, std::string_view sound, Vec3 offset = {});

}  // namespace Pickups
