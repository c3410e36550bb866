#pragma once

#include <string_view>

#include "engine/core/math.h"

class SceneObject;

/// The walk-in zones. Each builder adds a child to `parent` that stands on the floor at `at`, open towards -z, and
/// takes kRadius (zone_stand.h) of floor. Stepping in starts an advert, so keep them off the running line.
namespace Zones {

/// For an id: whatever the player does not own yet.
inline constexpr int kAnyUnowned = -1;
/// For a skin's id: the one that the course's dealer gives it.
inline constexpr int kDealt = 0;

SceneObject& Skin(SceneObject& parent, Vec3 at, int id = kDealt);
SceneObject& Wing(SceneObject& parent, Vec3 at, int id = kAnyUnowned);
SceneObject& Shoe(SceneObject& parent, Vec3 at, int id);
/// For shoes that the shop has not reached yet: shows them locked with that hint, and becomes their zone once it has.
SceneObject& LockableShoe(SceneObject& parent, Vec3 at, int id, std::string_view hint);
SceneObject& Pet(SceneObject& parent, Vec3 at, int id);
SceneObject& EvoPet(SceneObject& parent, Vec3 at, int id, int priceAds);
/// A flight for an advert.
SceneObject& Jetpack(SceneObject& parent, Vec3 at);
/// The same by way of the jetpack's popup.
SceneObject& JetpackOffer(SceneObject& parent, Vec3 at);

/// Makes the skin zones below `course` offer different skins.
void AddSkinDealer(SceneObject& course);
/// Makes jetpack zones appear now and then on the course ahead of `player`.
void AddJetpackSpawner(SceneObject& player);

}  // namespace Zones
