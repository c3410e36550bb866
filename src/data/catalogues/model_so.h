/*
 * Describes character skins and finds them by id, with an advert price that a global switch can
 * override.
 */
#pragma once

#include "data/catalogues/buyable.h"
#include "data/price_switches.h"

/// A character skin.
struct ModelAsset : Buyable<ModelAsset> {
    static constexpr std::string_view kAdsKey = "CurrentAds";
    static constexpr std::string_view kOwnedKey = "IsBuy";

    int id = 0;
    std::string name;
    ResourcePath<Sprite> avatarImage;
    ResourcePath<Template> model;
    ResourcePath<Template> headModel;  ///< Worn by the evolution pet.
    ResourcePath<Template> vfx;
    ResourcePath<Template> trail;
    int priceAds = 1;
    bool isBuy = false;

    // Ask here rather than read the field wherever a price is shown or checked. An entry with
    // priceAds 3 costs 3 normally and 1 while the switch is on; the field itself keeps 3.
    int PriceAds() const { return PriceSwitches::Now().isOneRwAds ? 1 : priceAds; }
};

class ModelSO : public CatalogueById<ModelAsset> {
public:
    static constexpr const char* kResource = "ModelSO";
    using Catalogue::Catalogue;

    const ModelAsset* GetModelAssetById(int id) const { return Find(id); }
};
