/*
 * Saves each pet's advert count under a key made from a shared name and the pet's id.
 */
#include "data/pets/pet_list_asset.h"

#include <algorithm>

#include "engine/storage/preferences.h"

namespace {

constexpr std::string_view kWalkAdsKey = "CompanionPetWalkAds";

}  // namespace

int PetAsset::CurrentWalkAds() const { return Preferences::GetInt(PreferenceKey(kWalkAdsKey, id)); }

void PetAsset::SetCurrentWalkAds(int count) const {
    Preferences::SetInt(PreferenceKey(kWalkAdsKey, id), std::max(0, count));
}
