/*
 * Describes wings and finds them by id, with an advert price that a global switch can override.
 */
#pragma once

#include "data/catalogues/buyable.h"
#include "data/price_switches.h"

/// A pair of wings.
struct WingAsset : Buyable<WingAsset> {
    static constexpr std::string_view kAdsKey = "CurrentAdsWing";
    static constexpr std::string_view kOwnedKey = "IsBuyWing";

    int id = 0;
    std::string name;
    ResourcePath<Sprite> icon;
    ResourcePath<Template> model;
    int priceAds = 1;
    bool isBuy = false;

    // Read when called, so flipping the switch changes the price at once: a priceAds of 5 becomes
    // 1, and 5 again afterwards.
    int PriceAds() const { return PriceSwitches::Now().isOneRwAds ? 1 : priceAds; }
};

class WingSO : public CatalogueById<WingAsset> {
public:
    static constexpr const char* kResource = "WingSO";
    using Catalogue::Catalogue;

    const WingAsset* GetWingAssetById(int id) const { return Find(id); }
};
