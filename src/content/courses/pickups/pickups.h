#pragma once

#include "engine/core/math.h"

class CollectInMap;
class SceneObject;

/// What there is to collect on a course. Each builder adds a child to `parent`.
namespace Pickups {

/// How far above the floor a floating pickup meets a runner's chest.
inline constexpr float kHoverHeight = 0.9f;

// These float, centred on `at`. Coins and diamonds come back after a while.

/// Worth the same at any height, unless its `coinHeightMultPerUnitY` is set.
CollectInMap& Coin(SceneObject& parent, Vec3 at, int amount = 1);
CollectInMap& Diamond(SceneObject& parent, Vec3 at, int amount = 1);
/// Taken once for each visit to the map.
SceneObject& Cup(SceneObject& parent, Vec3 at, int amount = 1);

// These stand on the floor at `at`, and take Zones::kRadius of it.

/// The goal of a climb: stepping in sends the player back down, to claim the cups.
SceneObject& CupStand(SceneObject& parent, Vec3 at, int amount);
/// Once switched on, the brick pays for every touch for a minute. The first start is free.
SceneObject& GoldBrick(SceneObject& parent, Vec3 at, float coinsPerTouch);

}  // namespace Pickups
