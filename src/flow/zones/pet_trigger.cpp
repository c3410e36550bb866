/*
 * Sells copies of one pet for adverts. Each advert raises a count kept with the pet's asset; when
 * it reaches the number needed, a copy is added, the best pets are equipped and the count returns
 * to 0, ready for the next round.
 */
#include "flow/zones/pet_trigger.h"

#include "data/data_manager.h"
#include "data/item_events.h"
#include "services/adverts.h"

void PetTrigger::GrantRepeatableWalkPetReward() {
    DataManager& data = DataManager::Instance();
    if (!_petAsset || !data.AddCompanionPetCopy(_petAsset->id)) return;
    _petAsset->SetCurrentWalkAds(0);
    data.EquipBestCompanionPets();
    granted.Raise();
}

void PetTrigger::OnEnable() {
    CompanionPetBagEvents::PetOwnedStateChanged().Connect(*this, [this](int id) {
        if (id == settings.id) RefreshWalkOwnershipVisual();
    });
    RefreshWalkOwnershipVisual();
}

void PetTrigger::OnDisable() {
    ItemZone::OnDisable();
    CompanionPetBagEvents::PetOwnedStateChanged().Disconnect(*this);
}

void PetTrigger::OnFirstFrame() {
    if (!StaysOpen()) return;
    const PetAsset* pet = DataManager::Instance().GetPetAsset(settings.id);
    // Leaves before _petAsset is set, so ReadProgress goes on reporting nothing.
    if (!pet || !pet->petPrefab) return Close();

    _petAsset = pet;
    ShowPreview(pet->petPrefab.Load(), settings.petParent);
    Open();
}

void PetTrigger::OnFilled() {
    WatchAdvert(AnalyticsEventMKTEnum::popup_shop_walk, [this] {
        _petAsset->SetCurrentWalkAds(SaturatingAdd(_petAsset->CurrentWalkAds(), 1));
        // Accepts more than the number needed: if 3 are needed and the bag refuses the copy at 3,
        // the next advert makes 4 and tries again.
        if (_petAsset->CurrentWalkAds() >= AdvertsNeeded()) GrantRepeatableWalkPetReward();
    });
}

std::optional<ItemZone::Progress> PetTrigger::ReadProgress() const {
    if (!_petAsset) return std::nullopt;
    return Progress{Counter(_petAsset->CurrentWalkAds(), AdvertsNeeded())};
}

// A requirement of 0 or less still costs one advert.
int PetTrigger::AdvertsNeeded() const { return std::max(1, _petAsset->requiredAdsToUnlock); }
