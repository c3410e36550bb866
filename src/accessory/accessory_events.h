#pragma once

#include <memory>

#include "accessory/equip_types.h"

// The wardrobe's records on the TovEventManager bus. A Trigger leaves the fields that it does not name as the last one
// of that record set them.

namespace AccessorySystem {

struct CharacterDataAsset;
struct EquipItemAsset;

/// A wearable was put on or taken off, or everything was taken off.
struct EventEquipItem {
    std::shared_ptr<const EquipItemAsset> itemAsset;
    bool isEquipped = false;
    bool isUnEquipAlls = false;

    static void Trigger(std::shared_ptr<const EquipItemAsset> itemAsset, bool isEquipped);
    static void Trigger(bool isUnEquipAlls);
};

struct EventUnEquipSlot {
    EquipSlot equipSlot{};

    static void Trigger(EquipSlot equipSlot);
};

struct EventUpdateCurrency {
    float newCurrency = 0;

    static void Trigger(float newCurrency);
};

}  // namespace AccessorySystem

/// The player chose another character.
struct EventChangeSkin {
    std::shared_ptr<const AccessorySystem::CharacterDataAsset> asset;
    bool isEquipFromPrefs = false;
    int itemID = 0;
    bool isRefreshItem = false;

    static void Trigger(std::shared_ptr<const AccessorySystem::CharacterDataAsset> asset, bool isInitItem);
    static void Trigger(int itemID, bool isInitItem, bool isRefreshItem);
};

/// The preview camera should move to the view of that tab.
struct EventCamUIMoveFollowTab {
    AccessorySystem::EquipType equipType{};

    static void Trigger(AccessorySystem::EquipType equipType);
};
