/*
 * Reads and writes the player's wardrobe choices and gems straight through Preferences, keeping no
 * copy here. Each getter supplies the value that holds until something has been stored.
 */
#include "accessory/as_pref.h"

#include <fmt/format.h>

#include "accessory/accessory_events.h"
#include "engine/storage/preferences.h"

namespace AccessorySystem::ASPref {

namespace {

constexpr int kFirstCharacter = 1;
constexpr int kFirstPack = 0;

// Each category gets a key of its own, "AccessoryEquip_" and then the category's name, so a
// changed name would lose the stored choice.
std::string EquipKey(EquipType type) { return fmt::format("{}_{}", ASPrefKey::ACCESSORY_PREF_KEY, ToString(type)); }

}  // namespace

int Character() { return Preferences::GetInt(ASPrefKey::CHARACTER_PREF_KEY, kFirstCharacter); }

void SetCharacter(int id) { Preferences::SetInt(ASPrefKey::CHARACTER_PREF_KEY, id); }

int GetAccessoryEquip(EquipType type) { return Preferences::GetInt(EquipKey(type), kNoItem); }

void SetAccessoryEquip(EquipType type, int id) { Preferences::SetInt(EquipKey(type), id); }

int AccessoryPack() { return Preferences::GetInt(ASPrefKey::ACCESSORY_PACK_KEY, kFirstPack); }

void SetAccessoryPack(int id) { Preferences::SetInt(ASPrefKey::ACCESSORY_PACK_KEY, id); }

int Chosen(EquipType type) {
    if (type == EquipType::CharacterSkin) return Character();
    return type == EquipType::AccessoryPack ? AccessoryPack() : GetAccessoryEquip(type);
}

float CurrentCurrency() { return Preferences::GetFloat(ASPrefKey::CURRENCY_KEY); }

void SetCurrentCurrency(float gems) {
    // Stored before the event is raised, so a receiver that calls CurrentCurrency() reads the new
    // amount.
    Preferences::SetFloat(ASPrefKey::CURRENCY_KEY, gems);
    EventUpdateCurrency::Trigger(gems);
}

}  // namespace AccessorySystem::ASPref
