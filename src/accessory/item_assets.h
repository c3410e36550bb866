#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accessory/equip_types.h"

class Json;

namespace AccessorySystem {

/// What wearables, characters and packs have in common. Ownership and progress live in the preferences, under keys
/// that do not tell the three kinds apart.
struct ItemAsset {
    int itemId = 0;
    std::string avatarPath;
    EquipItemUnlockType unlockType = EquipItemUnlockType::Free;
    EquipItemRank itemRank = EquipItemRank::Common;
    float cost = 0;  ///< Gems, adverts or the shown price, by the unlock type.

    bool IsUnlock() const;
    void SetIsUnlock(bool owned) const;
    /// Still has to be claimed.
    bool IsLocked() const { return unlockType != EquipItemUnlockType::Free && !IsUnlock(); }
    int CurrentAds() const;
    void SetCurrentAds(int count) const;

    /// The price, or the progress towards it.
    std::string TxtProcess() const;
    /// The key of its icon: the avatar's file name without the extension.
    std::string IconName() const;
};

/// Records are shared, so that whoever shows one is not hurt when the catalogue is loaded anew.
template <class Record>
using RecordList = std::vector<std::shared_ptr<const Record>>;

/// The first with that id, or null.
template <class Record>
std::shared_ptr<const Record> FindById(const RecordList<Record>& records, int id) {
    for (const auto& record : records) {
        if (record->itemId == id) return record;
    }
    return nullptr;
}

/// A wearable. One copy of its model is attached for each of its slots.
struct EquipItemAsset : ItemAsset {
    std::vector<EquipSlot> slots;
    EquipType equipType = EquipType::AccessoryPack;
    std::string localPrefab;  ///< The content address of its model.
};

struct CharacterDataAsset : ItemAsset {
    std::string characterName;
    std::string characterModelPath;  ///< The content address of its model.
    RecordList<EquipItemAsset> defaultEquipments;
};

struct AccessoryPackAsset : ItemAsset {
    std::string packName;
    int characterId = 0;  ///< kNoItem when it only dresses the current character.
    RecordList<EquipItemAsset> items;
};

// The three documents. FromJson gives nothing when a document lacks its list, except that of the wearables, which
// is then empty.

struct EquipItemListAsset {
    RecordList<EquipItemAsset> items;
    static std::optional<EquipItemListAsset> FromJson(const Json& document);
};

struct CharacterListAsset {
    RecordList<CharacterDataAsset> characters;
    static std::optional<CharacterListAsset> FromJson(const Json& document);
};

struct AccessoryPackListAsset {
    RecordList<AccessoryPackAsset> packs;
    static std::optional<AccessoryPackListAsset> FromJson(const Json& document);
};

}  // namespace AccessorySystem
