#include "ui/shops/shop_stair_gui.h"

#include "data/catalogues/stair_so.h"
#include "data/saves/pref.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "flow/triggers/buy_stair_interaction.h"
#include "services/adverts.h"
#include "ui/shops/coin_price.h"

void ShopStairGUI::ShowPopupBuyStair(BuyStairInteraction& zone) {
    Object().SetActive(true);
    _buyStairInteraction = zone;
    ShowPrices();
}

void ShopStairGUI::OnCreate() {
    settings.btnBuyCoin->clicked.Connect(*this, &ShopStairGUI::BuyStair);
    settings.btnBuyAds->clicked.Connect(*this, &ShopStairGUI::BuyStairAds);
}

void ShopStairGUI::BuyStair() {
    const float price = _buyStairInteraction->StairConfig().priceCoin;
    if (Pref::GameCoin() < price) return;
    Pref::SetGameCoin(Pref::GameCoin() - price);
    BuyStairSuccess(*_buyStairInteraction);
}

void ShopStairGUI::BuyStairAds() {
    // The reward may come in after the advert has closed, when the popup may be showing another stair by then; it
    // counts for the stair that it was watched for.
    Adverts::Rewarded(*this, AnalyticsEventMKTEnum::popup_shop_stair, [this, zone = _buyStairInteraction] {
        if (zone) CountAdvert(*zone);
    });
}

void ShopStairGUI::CountAdvert(BuyStairInteraction& zone) {
    const StairSO& stair = zone.StairConfig();
    stair.AddWatchedAd();
    if (stair.CurrentAds() >= stair.PriceAds()) return BuyStairSuccess(zone);
    if (&zone == _buyStairInteraction.Get()) ShowPrices();
}

void ShopStairGUI::BuyStairSuccess(BuyStairInteraction& zone) {
    zone.StairConfig().SetIsBuy(true);
    zone.CheckBuyStair();
    // The popup of another stair, opened in the meantime, stays open.
    if (&zone == _buyStairInteraction.Get()) Object().SetActive(false);
}

void ShopStairGUI::ShowPrices() const {
    const StairSO& stair = _buyStairInteraction->StairConfig();
    ShowCoinPrice(*settings.txtPriceCoin, fmt::format("{}", stair.priceCoin), stair.priceCoin);
    settings.txtPriceAds->SetText(fmt::format("{}/{}", stair.CurrentAds(), stair.PriceAds()));
}
