/*
 * Picks a wing on the first frame, shows it, and on a full bar either puts it on or counts an
 * advert towards it. _wingData is set only once a wing with a model is found, and OnFilled relies
 * on that.
 */
#include "flow/zones/wing_trigger.h"

#include "data/data_manager.h"
#include "data/item_events.h"
#include "player/player_controller.h"
#include "services/adverts.h"

void WingTrigger::OnEnable() {
    WingSkinShopEvents::WingSkinStateChanged().Connect(*this, [this](int id) {
        if (id == settings.id) RefreshWalkOwnershipVisual();
    });
    RefreshWalkOwnershipVisual();
}

void WingTrigger::OnDisable() {
    ItemZone::OnDisable();
    WingSkinShopEvents::WingSkinStateChanged().Disconnect(*this);
}

void WingTrigger::OnFirstFrame() {
    if (!StaysOpen()) return;
    const WingSO* wings = DataManager::Instance().Wing();
    if (!wings) return SetEnabled(false);
    if (settings.pickRandomFromUnowned) {
        Candidates candidates;
        for (const WingAsset& wing : wings->Entries()) candidates.Add(wing.id, wing.IsBuy());
        // Picked before the lookup, so the preview, the count and the id compared in the event
        // handler all belong to the same wing.
        settings.id = candidates.Pick(settings.id);
    }
    const WingAsset* wing = wings->GetWingAssetById(settings.id);
    if (!wing || !wing->model) return Close();

    _wingData = wing;
    ShowPreview(wing->model.Load(), settings.wingParent);
    Open();
}

void WingTrigger::OnFilled() {
    if (_wingData->IsBuy()) return Wear();
    WatchAdvert(AnalyticsEventMKTEnum::popup_shop_wing_walk, [this] {
        _wingData->AddWatchedAd();
        if (_wingData->IsBuy()) Wear();
        // Raised for every counted advert, not only the last. This zone's own handler hears it too
        // and refreshes the display while the wing is still unpaid.
        WingSkinShopEvents::RaiseWingSkinStateChanged(_wingData->id);
    });
}

std::optional<ItemZone::Progress> WingTrigger::ReadProgress() const {
    if (!_wingData) return std::nullopt;
    return Progress{Counter(_wingData->CurrentAds(), _wingData->PriceAds()), _wingData->IsBuy()};
}

void WingTrigger::Wear() {
    Test::PlayerController::Instance().ChangeWing(_wingData->id);
    RefreshWalkOwnershipVisual();
    granted.Raise();
}
