#pragma once

#include <functional>
#include <optional>

#include "data/pets/gacha_data.h"
#include "engine/scene/component.h"

class EggShop;
class Label;

/// On the message bus: the player has walked into an egg stand.
struct EventOpenEgg {
    Ref<EggShop> eggShop;
    std::function<void()> callBack;  ///< Run when the shop's popup closes.
};

/// An egg stand in the world, beside its trigger collider.
class EggShop final : public Component {
public:
    struct Settings {
        int id = 0;  ///< Names the stand in saves, placements and analytics.
        Ref<Label> txtCoinRequire;
        bool isHiddenBuyGold = false;
    } settings;

    void Init(GachaData data);

    int ID() const { return settings.id; }
    Sprite EggSprite() const;
    Sprite EggTexture() const;
    BigInteger GoldRequire() const { return _gachaData.CoinCost(); }
    int AdsRequire() const { return _gachaData.adsCost; }
    const std::vector<EggShopItem>& ArrEggShopItem() const { return _gachaData.petList; }
    /// None for a price below 0 or beyond the range of int.
    std::optional<int> TryGetCoinCostAsInt() const;

    /// The adverts watched toward this stand's egg; saved.
    int AmountAdsView() const;
    void SetAmountAdsView(int count);

    /// Null when the egg can give nothing.
    const EggShopItem* Gacha() const;
    static bool IsValidCompanionPetId(int id);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;

    GachaData _gachaData;
};

/// The lowest coin price above 0 among the stands that are switched on.
std::optional<int> CheapestEggPrice();

/// Gives each stand its egg, in order.
class EggGachaController final : public Component {
public:
    struct Settings {
        const GachaDataAsset* gachaDataAsset = nullptr;
        std::vector<Ref<EggShop>> arrEggShop;
    } settings;

private:
    void OnFirstFrame() override;
};
