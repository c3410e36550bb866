/*
 * Offers shoes that exist, have a model and are already open in the shop; any other id closes the
 * zone on the first frame. _shoe is set only after these tests, and filling the bar relies on it
 * without a test of its own. Owned shoes are put on at once, others after the advert that
 * completes their price.
 */
#include "flow/zones/shoe_trigger.h"

#include "data/data_manager.h"
#include "data/item_events.h"
#include "data/saves/pref.h"
#include "player/player_controller.h"
#include "services/adverts.h"

void ShoeTrigger::OnEnable() {
    ShoeShopEvents::ShoeOwnedStateChanged().Connect(*this, [this](int id) {
        if (id == settings.id) RefreshWalkOwnershipVisual();
    });
    // Changes made while the zone was disabled sent it no event, so the display is brought up to
    // date here.
    RefreshWalkOwnershipVisual();
}

void ShoeTrigger::OnDisable() {
    ItemZone::OnDisable();
    ShoeShopEvents::ShoeOwnedStateChanged().Disconnect(*this);
}

void ShoeTrigger::OnFirstFrame() {
    if (!StaysOpen()) return;
    const ShoeSO* shoes = DataManager::Instance().Shoe();
    const ShoeData* shoe = shoes ? shoes->TryGetShoeData(settings.id) : nullptr;
    if (!shoe || !shoe->model) return Close();
    if (!ShoeData::IsProgressUnlockedInShop(shoes->Entries(), shoe->id, Pref::JumpEvoLegsMaxProgressUnlockedId())) {
        return Close();
    }

    _shoe = shoe;
    ShowPreview(shoe->model.Load(), settings.shoeParent);
    Open();
}

void ShoeTrigger::OnFilled() {
    if (_shoe->IsBuy()) return Wear();
    WatchAdvert(AnalyticsEventMKTEnum::popup_shop_shoe_ad, [this] {
        _shoe->AddWatchedAd();
        if (_shoe->IsBuy()) Wear();
    });
}

std::optional<ItemZone::Progress> ShoeTrigger::ReadProgress() const {
    if (!_shoe) return std::nullopt;
    // Without a price in adverts the text stays empty, as there is nothing to count towards.
    return Progress{_shoe->priceAds > 0 ? Counter(_shoe->CurrentWalkAds(), _shoe->priceAds) : "", _shoe->IsBuy()};
}

void ShoeTrigger::Wear() {
    Test::PlayerController::Instance().SetJumpEvolutionLegs(_shoe->id);
    RefreshWalkOwnershipVisual();
    granted.Raise();
}
