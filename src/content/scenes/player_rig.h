#pragma once

#include "engine/scene/scene.h"

namespace Test {
class PlayerController;
}

/// Adds the player, tuned as every map has it, with its hit box, effects and sounds, and the cameras that follow it.
/// It looks along +z. Its body comes from the save.
Test::PlayerController& AddPlayerRig(Scene& scene, Vec3 position);
