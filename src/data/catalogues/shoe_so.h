#pragma once

#include <span>

#include "data/catalogues/buyable.h"

/// Legs for the evolution pet, which multiply the jump power gained.
struct ShoeData : Buyable<ShoeData> {
    static constexpr std::string_view kAdsKey = "ShoeAds";
    static constexpr std::string_view kOwnedKey = "IsBuy_Shoe";

    int id = 0;  ///< Also its place in the list.
    ResourcePath<Sprite> avatarImage;
    ResourcePath<Template> model;
    float jumpPowerMult = 0;
    float coinPrice = 0;
    bool isBuy = false;
    int priceAds = 0;  ///< 0: sold for coins. Below 0: sold for coins, and never locked by shop progress.

    int CurrentWalkAds() const { return CurrentAds(); }
    void SetCurrentWalkAds(int count) const { SetCurrentAds(count); }
    bool IsPaidBy(int adverts) const { return priceAds > 0 && adverts >= priceAds; }
    /// Owning a shoe also opens the next one in the shop.
    void SetIsBuy(bool owned) const;

    static bool IsProgressUnlockedInShop(std::span<const ShoeData> orderedShoes, int shoeId, int maxProgressUnlockedId);
};

class ShoeSO : public CatalogueById<ShoeData, RepeatedKey::StopIndexing> {
public:
    static constexpr const char* kResource = "ShoeSO";
    using Catalogue::Catalogue;

    const ShoeData* TryGetShoeData(int id) const { return Find(id); }
    /// Throws for an unknown id.
    const ShoeData& GetShoeData(int id) const { return Require(id); }
};
