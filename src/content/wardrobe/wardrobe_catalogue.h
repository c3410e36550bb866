#pragma once

#include "accessory/catalogue/accessory_manager.h"

namespace Wardrobe {

inline constexpr Vec2 kIconSize{192, 192};

/// The local catalogue of assets/wardrobe/ with its models and icons, and the tabs' names.
AccessorySystem::AccessoryManager::Settings CatalogueSettings();

/// Makes a figure with the mascot's bone names into a character that can be dressed and played.
void RigCharacter(SceneObject& figure);

/// Wearables' models, each with the slots it fills.
using Outfit = std::vector<std::pair<Template, std::vector<AccessorySystem::EquipSlot>>>;

/// The character wearing those things, as a picture.
Sprite OutfitIcon(const Template& character, const Outfit& wearables);

/// Registers the gems' icon, and the one that stands in for a missing icon.
void Register();

}  // namespace Wardrobe
