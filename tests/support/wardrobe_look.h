#pragma once

#include <string>

#include "accessory/character_equip_system.h"

/// The character's name, then that of everything it wears, slot by slot: "pip crown cape".
inline std::string LookOf(const AccessorySystem::CharacterEquipSystem* character) {
    if (!character) return "nobody";
    std::string look = character->Object().Name();
    for (const AccessorySystem::EquipSlot slot : AccessorySystem::kEquipSlots) {
        const SceneObject* point = character->TryGetPoint(slot);
        if (!point) continue;
        for (const SceneObject* worn : point->Children()) look += " " + worn->Name();
    }
    return look;
}
