#include "accessory/as_pref.h"

#include <fmt/format.h>

#include "accessory/accessory_events.h"
#include "engine/storage/preferences.h"

namespace AccessorySystem::ASPref {

namespace {

constexpr int kFirstCharacter = 1;
constexpr int kFirstPack = 0;

std::string EquipKey(EquipType type) { return fmt::format("{}_{}", ASPrefKey::kAccessoryPrefKey, ToString(type)); }

}  // namespace

int Character() { return Preferences::GetInt(ASPrefKey::kCharacterPrefKey, kFirstCharacter); }

void SetCharacter(int id) { Preferences::SetInt(ASPrefKey::kCharacterPrefKey, id); }

int GetAccessoryEquip(EquipType type) { return Preferences::GetInt(EquipKey(type), kNoItem); }

void SetAccessoryEquip(EquipType type, int id) { Preferences::SetInt(EquipKey(type), id); }

int AccessoryPack() { return Preferences::GetInt(ASPrefKey::kAccessoryPackKey, kFirstPack); }

void SetAccessoryPack(int id) { Preferences::SetInt(ASPrefKey::kAccessoryPackKey, id); }

int Chosen(EquipType type) {
    if (type == EquipType::CharacterSkin) return Character();
    return type == EquipType::AccessoryPack ? AccessoryPack() : GetAccessoryEquip(type);
}

float CurrentCurrency() { return Preferences::GetFloat(ASPrefKey::kCurrencyKey); }

void SetCurrentCurrency(float gems) {
    Preferences::SetFloat(ASPrefKey::kCurrencyKey, gems);
    EventUpdateCurrency::Trigger(gems);
}

}  // namespace AccessorySystem::ASPref
