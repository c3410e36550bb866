#pragma once

#include "accessory/equip_types.h"

namespace AccessorySystem {

namespace ASPrefKey {

inline constexpr const char* CHARACTER_PREF_KEY = "Character";
inline constexpr const char* ACCESSORY_PACK_KEY = "AccessoryPack";
inline constexpr const char* ACCESSORY_PREF_KEY = "AccessoryEquip";
inline constexpr const char* ITEM_UNLOCK = "ItemUnlock";
inline constexpr const char* ITEM_CURRENT_ADS = "ItemCurrentAds";
inline constexpr const char* CURRENCY_KEY = "Currency";

}  // namespace ASPrefKey

/// What the player has chosen in the wardrobe, by id, and the gems left to spend there.
namespace ASPref {

int Character();
void SetCharacter(int id);
int GetAccessoryEquip(EquipType type);
void SetAccessoryEquip(EquipType type, int id);
int AccessoryPack();
void SetAccessoryPack(int id);
/// The character, the pack or the wearable of that category.
int Chosen(EquipType type);
float CurrentCurrency();
/// Raises EventUpdateCurrency.
void SetCurrentCurrency(float gems);

}  // namespace ASPref

}  // namespace AccessorySystem
