#pragma once

#include <span>
#include <string>
#include <vector>

#include "data/catalogues/resource_path.h"
#include "engine/core/big_integer.h"

class PetListAsset;

/// One pet that an egg can give.
struct EggShopItem {
    int id = 0;
    float rateDrop = 0;  ///< The chance shown, in percent.
    float rateBuff = 0;  ///< Further weight, which is not shown.

    float Weight() const { return rateDrop + rateBuff; }
};

/// One kind of egg.
struct GachaData {
    std::string name;
    ResourcePath<Sprite> icon;
    ResourcePath<Sprite> textureAvatar;
    ResourcePath<Template> model;
    std::string coinString;
    int adsCost = 0;  ///< 0 or less: not sold for adverts.
    std::vector<EggShopItem> petList;

    /// 0 when the text is not a whole number.
    BigInteger CoinCost() const { return BigInteger::Parse(coinString).value_or(0); }
    void SetCoinCost(const BigInteger& cost) { coinString = cost.ToString(); }
};

struct GachaDataAsset {
    static constexpr const char* kResource = "GachaDataAsset";

    std::vector<GachaData> gachaList;
};

/// Draws by weight among the items that the catalogue knows; null when none of them has any weight.
const EggShopItem* RollEgg(std::span<const EggShopItem> items, const PetListAsset* catalogue, RandomGenerator& random);
