/*
 * Builds lists of shared records from three JSON documents, and keeps ownership and advert counts
 * in the preferences. FromJson hands an array to ReadList, which fills the common fields through
 * ReadCommon and the rest through the Read overload for the record's type. Characters and packs
 * call ReadList again for their nested wearables. The records hold no progress themselves, so
 * IsUnlock and CurrentAds look it up at each call.
 */
#include "accessory/item_assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "accessory/as_pref.h"
#include "engine/core/json.h"
#include "engine/core/number_format.h"
#include "engine/storage/preferences.h"

namespace AccessorySystem {

namespace {

constexpr std::size_t kMaxRecordsInList = 1000;
constexpr std::size_t kMaxItemsInPack = 32;  // Trying a pack on starts a load for each.
constexpr float kMaxCost = 1e9f;

std::string UnlockKey(const ItemAsset& item) {
    // The unlock type is part of the key: item 12 ends in "Gem12" or "Reward12". Ownership stored
    // under one type is therefore not found once the catalogue gives the item another.
    return fmt::format("{}{}{}", ASPrefKey::ITEM_UNLOCK, ToString(item.unlockType), item.itemId);
}

// Declared early because the Read overloads for characters and packs call it. The default limit
// may stand only here, not again at the definition.
template <class Record>
RecordList<Record> ReadList(const Json& array, std::size_t limit = kMaxRecordsInList);

void ReadCommon(const Json& json, ItemAsset& item) {
    item.itemId = json["itemId"].AsInt();
    item.avatarPath = json["avatarPath"].AsString();
    item.unlockType = static_cast<EquipItemUnlockType>(json["UnlockType"].AsInt());
    item.itemRank = static_cast<EquipItemRank>(json["ItemRank"].AsInt());
    // A negative price would pay the player for claiming, and one too large for a float would read as none at all.
    item.cost = static_cast<float>(std::clamp(json["Cost"].AsDouble(), 0.0, double{kMaxCost}));
}

void Read(const Json& json, EquipItemAsset& item) {
    for (const Json& number : json["slots"].Items()) {
        // The fallback of -1 is no slot, so an entry without a usable number is not mistaken for
        // 0, which is Head.
        const auto slot = static_cast<EquipSlot>(number.AsInt(-1));
        // Keeps known slots, once each: 0, 0, 9 leaves just Head. A repeated slot would make Equip
        // load the model again for the same place.
        if (std::ranges::count(kEquipSlots, slot) && !std::ranges::count(item.slots, slot)) item.slots.push_back(slot);
    }
    item.equipType = static_cast<EquipType>(json["equipType"].AsInt());
    item.localPrefab = json["localPrefab"].AsString();
}

void Read(const Json& json, CharacterDataAsset& character) {
    character.characterName = json["characterName"].AsString();
    character.characterModelPath = json["characterModelPath"].AsString();
    character.defaultEquipments = ReadList<EquipItemAsset>(json["defaultEquipments"]);
}

void Read(const Json& json, AccessoryPackAsset& pack) {
    pack.packName = json["packName"].AsString();
    pack.characterId = json["characterId"].AsInt();
    // A pack of 40 wearables keeps the first 32.
    pack.items = ReadList<EquipItemAsset>(json["items"], kMaxItemsInPack);
}

template <class Record>
RecordList<Record> ReadList(const Json& array, std::size_t limit) {
    RecordList<Record> records;
    for (const Json& entry : array.Items()) {
        if (records.size() == limit) break;
        // Entries that are no objects are skipped without counting towards the limit, which is
        // compared with the records kept.
        if (!entry.IsObject()) continue;
        auto record = std::make_shared<Record>();
        ReadCommon(entry, *record);
        Read(entry, *record);
        records.push_back(std::move(record));
    }
    return records;
}

}  // namespace

bool ItemAsset::IsUnlock() const { return Preferences::GetInt(UnlockKey(*this)) == 1; }

void ItemAsset::SetIsUnlock(bool owned) const { Preferences::SetInt(UnlockKey(*this), owned ? 1 : 0); }

// This key is built from the id without the unlock type, so unlike ownership the count carries
// over when the type changes.
int ItemAsset::CurrentAds() const { return Preferences::GetInt(PreferenceKey(ASPrefKey::ITEM_CURRENT_ADS, itemId)); }

void ItemAsset::SetCurrentAds(int count) const {
    Preferences::SetInt(PreferenceKey(ASPrefKey::ITEM_CURRENT_ADS, itemId), count);
}

std::string ItemAsset::TxtProcess() const {
    // An item that stands for "none" has no price to show.
    if (itemId == kNoItem) return {};
    std::string price = FormatNumber(cost, "0");
    switch (unlockType) {
        case EquipItemUnlockType::IAP:
            return price + "$";
        case EquipItemUnlockType::Gem:
            return price;
        case EquipItemUnlockType::Reward: {
            // Adverts come whole: a part of one still has to be watched, as the claim asks.
            const std::string needed = FormatNumber(std::ceil(cost), "0");
            // With a cost of 2.5 and one advert watched this reads "1/3". Once unlocked it reads
            // "3/3", whatever count is stored.
            return fmt::format("{}/{}", IsUnlock() ? needed : std::to_string(CurrentAds()), needed);
        }
        // Also takes unlock numbers outside the enum, which ReadCommon lets through from the
        // catalogue.
        default:
            return "Free";
    }
}

// Only the last extension goes: "icons/hat.v2.png" gives "hat.v2".
std::string ItemAsset::IconName() const { return std::filesystem::path(avatarPath).stem().string(); }

std::optional<EquipItemListAsset> EquipItemListAsset::FromJson(const Json& document) {
    return EquipItemListAsset{ReadList<EquipItemAsset>(document["Items"])};
}

std::optional<CharacterListAsset> CharacterListAsset::FromJson(const Json& document) {
    // An empty array passes and gives an empty list; a missing or differently typed value gives
    // nothing.
    if (!document["characters"].IsArray()) return std::nullopt;
    return CharacterListAsset{ReadList<CharacterDataAsset>(document["characters"])};
}

std::optional<AccessoryPackListAsset> AccessoryPackListAsset::FromJson(const Json& document) {
    if (!document["packs"].IsArray()) return std::nullopt;
    return AccessoryPackListAsset{ReadList<AccessoryPackAsset>(document["packs"])};
}

}  // namespace AccessorySystem
