#pragma once

#include "accessory/equip_types.h"

namespace AccessorySystem {

namespace ASPrefKey {

inline constexpr const char* kCharacterPrefKey = "Character";
inline constexpr const char* kAccessoryPackKey = "AccessoryPack";
inline constexpr const char* kAccessoryPrefKey = "AccessoryEquip";
inline constexpr const char* kItemUnlock = "ItemUnlock";
inline constexpr const char* kItemCurrentAds = "ItemCurrentAds";
inline constexpr const char* kCurrencyKey = "Currency";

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
