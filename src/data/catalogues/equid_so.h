/*
 * Describes pieces of equipment and the list that owns them. The flag setters are const because
 * they write to the preferences and leave the entry as the catalogue gave it.
 */
#pragma once

#include <vector>

#include "data/catalogues/buyable.h"

/// A piece of equipment.
struct EquidData : Buyable<EquidData> {
    static constexpr std::string_view kAdsKey = "CurrentAds_Equip";
    static constexpr std::string_view kOwnedKey = "IsBuy_Equid";

    int id = 0;
    ResourcePath<Sprite> avatarImage;
    ResourcePath<Template> model;
    int priceAds = 1;
    bool isBuy = false;
    bool isUnLock = false;
    bool isLimit = false;

    bool IsUnlock() const;
    void SetIsUnlock(bool unlocked) const;
    bool IsLimit() const;
    void SetIsLimit(bool limited) const;
};

class EquidSO {
public:
    /// Each entry's id becomes its place in the list.
    explicit EquidSO(std::vector<EquidData> entries = {});

    const std::vector<EquidData>& ListEquipData() const { return _entries; }
    // Null for an id outside the list: with three entries, 0 to 2 are found, -1 and 3 are not. The
    // pointer is into the list, so it must not outlive this object.
    const EquidData* GetEquipData(int id) const;

private:
    std::vector<EquidData> _entries;
};
