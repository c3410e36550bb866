#pragma once

#include <string>

#include "data/catalogues/catalogue.h"
#include "data/catalogues/resource_path.h"

enum class PetRarity { Common, Uncommon, Rare, Epic, Legendary };

/// A companion pet: it follows the character and adds to the coins picked up.
struct PetAsset {
    int id = 0;
    ResourcePath<Template> petPrefab;
    double goldBonus = 0;
    ResourcePath<Sprite> avatar;
    std::string name;
    PetRarity petRarity = PetRarity::Common;
    int requiredAdsToUnlock = 0;  ///< Its price in a walk-in zone.

    /// The adverts watched toward that price; saved, and never below 0.
    int CurrentWalkAds() const;
    void SetCurrentWalkAds(int count) const;
};

class PetListAsset : public CatalogueById<PetAsset> {
public:
    static constexpr const char* kResource = "PetListAsset";
    using Catalogue::Catalogue;

    const PetAsset* GetPetAssetById(int id) const { return Find(id); }
    /// Does nothing: the catalogue file names the entries.
    void SetName() {}
};
