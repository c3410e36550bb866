/*
 * Turns enum values into fixed names by position, so each list must follow the order of its enum's
 * declaration.
 */
#include "accessory/equip_types.h"

#include <cstddef>

namespace {

template <class Enum, std::size_t Count>
const char* NameOf(Enum value, const char* const (&names)[Count]) {
    // A negative value wraps to a huge index, so the single upper bound covers it too: -1 gives
    // "Unknown".
    const auto index = static_cast<std::size_t>(value);
    return index < Count ? names[index] : "Unknown";
}

}  // namespace

const char* ToString(AccessorySystem::EquipType type) {
    return NameOf(type, {"AccessoryPack", "CharacterSkin", "Head", "Body", "Hand", "Foot", "Back"});
}

const char* ToString(AccessorySystem::EquipSlot slot) {
    return NameOf(slot, {"Head", "Body", "LeftHand", "Foot", "Back", "RightHand"});
}

const char* ToString(AccessorySystem::EquipItemUnlockType type) {
    return NameOf(type, {"Free", "Gem", "Reward", "IAP"});
}
