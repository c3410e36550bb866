/*
 * Fills a pooled cell for each shoe, selects the worn one, and sells or equips whatever is
 * selected. CurrentOffer is the single source for the shoe's state: Select picks the footer from
 * it, and the button handlers check it again before they act. Both ways of paying meet in
 * CompletePurchase, which refills the cells, puts the shoe on and then announces the new owner
 * state. The paths that change something end in Select, so the footer is worked out afresh.
 */
#include "ui/shops/shop_shoe_gui.h"

#include "data/data_manager.h"
#include "data/item_events.h"
#include "data/saves/pref.h"
#include "engine/canvas/label.h"
#include "engine/core/number_format.h"
#include "flow/session/game_manager.h"
#include "framework/helpers/helper.h"
#include "player/player_controller.h"
#include "services/adverts.h"
#include "ui/number_shorten_format.h"
#include "ui/shops/coin_price.h"

namespace {

using PimEx::Helper::SetAcive;

// The label and the purchase both go through this, so the price shown is the price taken; a
// coinPrice of -5 counts as 0.
int CoinPriceOf(const ShoeData& shoe) { return std::max(0, RoundToInt(shoe.coinPrice)); }

// The progress lock is worked out from the whole list and stored in the cell, so it stays as it
// was until the cell is filled again.
void Fill(ButtonShoe& cell, const ShoeData& shoe) {
    const std::vector<ShoeData>& shoes = DataManager::Instance().Shoe()->Entries();
    cell.SetData(shoe, ShoeData::IsProgressUnlockedInShop(shoes, shoe.id, Pref::JumpEvoLegsMaxProgressUnlockedId()));
}

}  // namespace

std::string ShopShoeGUI::BuildCoinPriceLabel(const ShoeData& shoe) {
    return NumberShortenFormat::FormatShorten(CoinPriceOf(shoe));
}

// A multiplier of zero or less is shown as 1.
std::string ShopShoeGUI::FormatJumpPowerMult(float mult) { return "x" + FormatNumber(mult > 0 ? mult : 1.0f, "0.##"); }

void ShopShoeGUI::OnEnable() {
    PlayPauser::OnEnable();
    int count = 0;
    if (const ShoeSO* catalogue = DataManager::Instance().Shoe()) {
        for (const ShoeData& shoe : catalogue->Entries()) {
            ButtonShoe& cell = settings.cells.Spawn(count++);
            cell.Object().SetName(fmt::format("Shoe{}", shoe.id)).SetActive(true);
            cell.onClick = [this, &cell] { Select(&cell); };
            Fill(cell, shoe);
        }
    }
    // Hides what the pool holds beyond this catalogue; without a catalogue the count is 0 and no
    // cell stays visible.
    settings.cells.Hide(count);
    ButtonShoe* worn = FindCell(Pref::IDModel_JumpEvoLegs());
    // Shoe 0 stands in when the worn one has no cell. If that is absent too, Select gets null and
    // switches the whole footer off.
    Select(worn ? worn : FindCell(0));
}

void ShopShoeGUI::OnDisable() {
    PlayPauser::OnDisable();
    settings.cells.Hide(0);
}

ButtonShoe* ShopShoeGUI::FindCell(int shoeId) const {
    for (const Ref<ButtonShoe>& cell : settings.cells.pools) {
        // Hidden cells stay in the pool, so they must be passed over here.
        if (cell->Object().IsActive() && cell->Data()->id == shoeId) return cell.Get();
    }
    return nullptr;
}

ShopShoeGUI::Offer ShopShoeGUI::CurrentOffer() const {
    if (!_currentButtonShoe) return Offer::None;
    // The lock comes before ownership and price, so a shoe behind it can be neither bought nor
    // equipped from here.
    if (!_currentButtonShoe->IsProgressUnlocked()) return Offer::Locked;
    const ShoeData& shoe = *_currentButtonShoe->Data();
    if (shoe.IsBuy()) return shoe.id == Pref::IDModel_JumpEvoLegs() ? Offer::Worn : Offer::Owned;
    // A price in adverts wins over one in coins: with priceAds 3 and coinPrice 500 the shoe is
    // offered for adverts only.
    return shoe.priceAds > 0 ? Offer::Adverts : Offer::Coins;
}

void ShopShoeGUI::Select(ButtonShoe* cell) {
    _currentButtonShoe = cell;
    for (const Ref<ButtonShoe>& other : settings.cells.pools) SetAcive(other->settings.selected, other == cell);
    const Offer offer = CurrentOffer();
    SetAcive(settings.buttonLock, offer == Offer::Locked);
    SetAcive(settings.goBuySelect, offer == Offer::Coins);
    SetAcive(settings.buttonShoeAds, offer == Offer::Adverts);
    SetAcive(settings.goEquip, offer == Offer::Owned);
    SetAcive(settings.goEquipped, offer == Offer::Worn);
    if (!cell) return;

    const ShoeData& shoe = *cell->Data();
    settings.selectedButtonShoe->SetData(shoe, cell->IsProgressUnlocked());
    settings.txtJumpPowerMult->SetText(FormatJumpPowerMult(shoe.jumpPowerMult));
    ShowCoinPrice(*settings.txtBuyPriceCoin, BuildCoinPriceLabel(shoe), static_cast<float>(CoinPriceOf(shoe)));
    settings.txtPriceAds->SetText(fmt::format("{}/{}", shoe.CurrentWalkAds(), shoe.priceAds));
}

void ShopShoeGUI::BuyShoeWithCoins() {
    if (CurrentOffer() != Offer::Coins) return;
    const ShoeData& shoe = *_currentButtonShoe->Data();
    const auto price = static_cast<float>(CoinPriceOf(shoe));
    if (Pref::GameCoin() < price) return;
    Pref::SetGameCoin(Pref::GameCoin() - price);
    shoe.SetIsBuy(true);
    CompletePurchase(shoe);
}

void ShopShoeGUI::BuyShoeWithRewardAd() {
    if (CurrentOffer() != Offer::Adverts) return;
    // The reward may come in after the advert has closed, when another shoe may be selected or the shop reopened; it
    // pays for the shoe that it was watched for.
    const ShoeData* shoe = _currentButtonShoe->Data();
    Adverts::Rewarded(*this, AnalyticsEventMKTEnum::popup_shop_shoe_ad,
                      [this, shoe] { ApplyOneRewardAdToward(*shoe); });
}

void ShopShoeGUI::ApplyOneRewardAdToward(const ShoeData& shoe) {
    // A reward that arrives once the shoe is owned changes nothing.
    if (shoe.IsBuy()) return;
    shoe.AddWatchedAd();
    if (shoe.IsBuy()) return CompletePurchase(shoe);
    // Shows the new advert count, or simply repeats the present selection if that is another shoe
    // by now.
    Select(_currentButtonShoe.Get());
}

void ShopShoeGUI::CompletePurchase(const ShoeData& shoe) {
    // Ownership has changed, so the locks are worked out again, and before WearShoe, whose Select
    // reads them.
    for (const Ref<ButtonShoe>& cell : settings.cells.pools) Fill(*cell, *cell->Data());
    WearShoe(shoe.id);
    ShoeShopEvents::RaiseShoeOwnedStateChanged(shoe.id);
}

void ShopShoeGUI::EquipSelectedShoe() {
    if (CurrentOffer() == Offer::Owned || CurrentOffer() == Offer::Worn) WearShoe(_currentButtonShoe->Data()->id);
}

void ShopShoeGUI::WearShoe(int shoeId) {
    const GameManager* session = GameManager::Instance();
    if (session && session->Player()) session->Player()->SetJumpEvolutionLegs(shoeId);
    Select(_currentButtonShoe.Get());
}
