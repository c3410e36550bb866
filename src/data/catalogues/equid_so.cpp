/*
 * Reads and saves the unlocked and limited flags of equipment in the preferences, keyed by each
 * entry's id, and finds entries by that id.
 */
#include "data/catalogues/equid_so.h"

#include "data/price_switches.h"

namespace {

using namespace PimEx::PlayerPrefsExtension;

constexpr std::string_view kUnlockedKey = "IsUnlock_Equid";
constexpr std::string_view kLimitedKey = "IsLimit_Equid";

}  // namespace

bool EquidData::IsUnlock() const {
    // The catalogue's flag and the test switch only supply the default; a value saved by
    // SetIsUnlock comes first.
    return GetBool(PreferenceKey(kUnlockedKey, id), PriceSwitches::Now().testIsUnLockSkin || isUnLock);
}

void EquidData::SetIsUnlock(bool unlocked) const { SetBool(PreferenceKey(kUnlockedKey, id), unlocked); }

bool EquidData::IsLimit() const {
    if (PriceSwitches::Now().testIslimitSkin) return GetBool(PreferenceKey(kUnlockedKey, id));
    return GetBool(PreferenceKey(kLimitedKey, id), isLimit);
}

void EquidData::SetIsLimit(bool limited) const { SetBool(PreferenceKey(kLimitedKey, id), limited); }

EquidSO::EquidSO(std::vector<EquidData> entries) : _entries(std::move(entries)) {
    int place = 0;
    // Replaces any id that came in: the third entry gets 2. GetEquipData relies on this to use an
    // id as an index, and reordering the list would hand saved flags to other items.
    for (EquidData& entry : _entries) entry.id = place++;
}

const EquidData* EquidSO::GetEquipData(int id) const {
    return id >= 0 && id < std::ssize(_entries) ? &_entries[static_cast<std::size_t>(id)] : nullptr;
}
