#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

/// Each of these fills `parent` with one look for every rarity, all switched off, for a PetView to choose from.
namespace Screens {

/// A small plate in the rarity's colour.
std::vector<Ref<SceneObject>> AddRarityPlates(SceneObject& parent);
/// Sun rays in the rarity's colour, with its name on a badge that far below the top.
std::vector<Ref<SceneObject>> AddRarityShowcases(SceneObject& parent, float badgeDown);

}  // namespace Screens
