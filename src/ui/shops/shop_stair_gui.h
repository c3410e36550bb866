#pragma once

#include "engine/scene/component.h"

class Button;
class BuyStairInteraction;
class Label;

/// Sells one stair, for coins or for adverts.
class ShopStairGUI final : public Component {
public:
    struct Settings {
        Ref<Label> txtPriceCoin;
        Ref<Label> txtPriceAds;
        Ref<Button> btnBuyCoin;
        Ref<Button> btnBuyAds;
    } settings;

    void ShowPopupBuyStair(BuyStairInteraction& zone);

private:
    void OnCreate() override;
    /// Does nothing without enough coins.
    void BuyStair();
    void BuyStairAds();
    /// One advert watched for that stair, which is bought once they are enough.
    void CountAdvert(BuyStairInteraction& zone);
    void BuyStairSuccess(BuyStairInteraction& zone);
    void ShowPrices() const;

    Ref<BuyStairInteraction> _buyStairInteraction;
};
