#pragma once

#include "accessory/catalogue/accessory_manager.h"

namespace Wardrobe {

/// The local catalogue of assets/wardrobe/ with its models and icons, and the tabs' names.
AccessorySystem::AccessoryManager::Settings CatalogueSettings();

/// Makes a figure with the mascot's bone names into a character that can be dressed and played.
void RigCharacter(SceneObject& figure);

/// Wearables' models, each with the slots it fills.
using Outfit = std::vector<std::pair<Template, std::vector<AccessorySystem::EquipSlot>>>;

/// The character wearing those things, as a picture.
Sprite OutfitIcon(const Template& character, const Outfit& wearables);

/// Registers the icon that stands in for a missing one.
void Register();

}  // namespace Wardrobe
