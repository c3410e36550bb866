#pragma once

#include <string_view>

#include "data/catalogues/catalogue.h"
#include "data/catalogues/resource_path.h"
#include "engine/storage/preferences.h"
#include "framework/helpers/player_prefs_extension.h"

/// The saved side of an entry that is unlocked by watching adverts. The entry brings `id`, `isBuy` (owned until
/// something else is saved), PriceAds() and the prefixes of its two keys. Telling others of a change is the caller's
/// job.
template <class Entry>
struct Buyable {
    bool IsBuy() const {
        if (PimEx::PlayerPrefsExtension::GetBool(PreferenceKey(Entry::kOwnedKey, Self().id), Self().isBuy)) return true;
        // The remote one-advert switch can lower a price below the adverts already watched; those have paid for it.
        const int watched = CurrentAds();
        if (watched <= 0 || !Self().IsPaidBy(watched)) return false;
        Self().SetIsBuy(true);
        return true;
    }
    void SetIsBuy(bool owned) const {
        PimEx::PlayerPrefsExtension::SetBool(PreferenceKey(Entry::kOwnedKey, Self().id), owned);
    }

    /// The adverts watched for it so far.
    int CurrentAds() const { return Preferences::GetInt(PreferenceKey(Entry::kAdsKey, Self().id)); }
    /// A count that reaches the price makes it owned; a lower one never takes it away.
    void SetCurrentAds(int count) const {
        Preferences::SetInt(PreferenceKey(Entry::kAdsKey, Self().id), count);
        if (Self().IsPaidBy(count)) Self().SetIsBuy(true);
    }
    /// Counts one more advert.
    void AddWatchedAd() const { SetCurrentAds(SaturatingAdd(CurrentAds(), 1)); }

    int PriceAds() const { return Self().priceAds; }
    bool IsPaidBy(int adverts) const { return adverts >= Self().PriceAds(); }

private:
    const Entry& Self() const { return static_cast<const Entry&>(*this); }
};
