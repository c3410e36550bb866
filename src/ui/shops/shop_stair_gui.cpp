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
    BuyStairSuccess();
}

void ShopStairGUI::BuyStairAds() {
    Adverts::Rewarded(*this, AnalyticsEventMKTEnum::popup_shop_stair, [this] {
        _buyStairInteraction->StairConfig().AddWatchedAd();
        TryBuyStairAds();
    });
}

void ShopStairGUI::TryBuyStairAds() {
    const StairSO& stair = _buyStairInteraction->StairConfig();
    if (stair.CurrentAds() >= stair.PriceAds()) return BuyStairSuccess();
    ShowPrices();
}

void ShopStairGUI::BuyStairSuccess() {
    _buyStairInteraction->StairConfig().SetIsBuy(true);
    _buyStairInteraction->CheckBuyStair();
    Object().SetActive(false);
}

void ShopStairGUI::ShowPrices() const {
    const StairSO& stair = _buyStairInteraction->StairConfig();
    ShowCoinPrice(*settings.txtPriceCoin, fmt::format("{}", stair.priceCoin), stair.priceCoin);
    settings.txtPriceAds->SetText(fmt::format("{}/{}", stair.CurrentAds(), stair.PriceAds()));
}
