#pragma once

#include "framework/pools/pooler_object.h"
#include "ui/shops/button_shoe.h"
#include "ui/shops/play_pauser.h"

/// Sells shoes in catalogue order, each for coins or for adverts.
class ShopShoeGUI final : public PlayPauser {
public:
    struct Settings {
        PoolerObject<ButtonShoe> cells;
        Ref<ButtonShoe> selectedButtonShoe;  ///< The preview.
        Ref<Label> txtJumpPowerMult;

        // The footer shows one of these five.
        Ref<SceneObject> goBuySelect;
        Ref<SceneObject> goEquip;
        Ref<SceneObject> goEquipped;
        Ref<SceneObject> buttonLock;
        Ref<SceneObject> buttonShoeAds;
        Ref<Label> txtBuyPriceCoin;
        Ref<Label> txtPriceAds;
    } settings;

    /// Does nothing without enough coins.
    void BuyShoeWithCoins();
    void BuyShoeWithRewardAd();
    void EquipSelectedShoe();

    static std::string BuildCoinPriceLabel(const ShoeData& shoe);
    static std::string FormatJumpPowerMult(float mult);

private:
    enum class Offer { None, Locked, Coins, Adverts, Owned, Worn };

    void OnEnable() override;
    void OnDisable() override;
    ButtonShoe* FindCell(int shoeId) const;
    Offer CurrentOffer() const;
    void Select(ButtonShoe* cell);
    void ApplyOneRewardAdToward(const ShoeData& shoe);
    void CompletePurchase(const ShoeData& shoe);
    /// Puts it on the player, and shows the selection again.
    void WearShoe(int shoeId);

    Ref<ButtonShoe> _currentButtonShoe;
};
