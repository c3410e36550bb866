#pragma once

#include "data/catalogues/buyable.h"

/// A stair that is bought once, for coins or adverts, as a short cut.
struct StairSO : Buyable<StairSO> {
    static constexpr std::string_view kAdsKey = "CurrentAds_Stair";
    static constexpr std::string_view kOwnedKey = "IsBuy_Stair";

    int id = 0;
    float priceCoin = 0;
    int priceAds = 0;
    bool isBuy = false;
};

/// Where a scene finds the stair for each of its stair zones.
class StairList : public CatalogueById<StairSO> {
public:
    static constexpr const char* kResource = "StairList";
    using Catalogue::Catalogue;

    const StairSO* GetStairById(int id) const { return Find(id); }
};
