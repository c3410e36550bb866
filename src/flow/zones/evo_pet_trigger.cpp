/*
 * Offers one evolution pet: a filled gauge puts it on if it is owned, and otherwise asks for an
 * advert that counts toward its price. The count and the purchase live in preferences under the
 * pet's id, and the panel is read from there anew after each change. While enabled, the zone also
 * follows changes of the player's head and legs, to dress the preview alike.
 */
#include "flow/zones/evo_pet_trigger.h"

#include "data/data_manager.h"
#include "data/item_events.h"
#include "data/saves/pref.h"
#include "player/body/model_manager.h"
#include "player/body/pet_model_manager.h"
#include "player/player_controller.h"
#include "services/adverts.h"

bool EvoPetTrigger::IsPurchasedViaWalk() const {
    return PimEx::PlayerPrefsExtension::GetBool(WalkPurchasedPrefsKey(settings.id));
}

void EvoPetTrigger::SetPurchasedViaWalk(bool purchased) {
    PimEx::PlayerPrefsExtension::SetBool(WalkPurchasedPrefsKey(settings.id), purchased);
    if (purchased) Pref::RegisterJumpEvoPetProgressUnlock(settings.id);
}

void EvoPetTrigger::AddWalkAdWatch() {
    // Without this, a price of 0 would be met by the first count.
    if (settings.priceAds <= 0) return;
    Preferences::SetInt(WalkAdsPrefsKey(settings.id), SaturatingAdd(CurrentWalkAds(), 1));
    // At a price of 3, the third advert takes the count from 2 to 3 and marks the pet as bought.
    if (CurrentWalkAds() >= settings.priceAds) SetPurchasedViaWalk(true);
}

// Ids are compared as an order: with pet 5 saved, the zones of pets 1 to 5 all count as owned.
bool EvoPetTrigger::IsOwnedForWalkUi() const { return Pref::IDModel_EvoPet() >= settings.id || IsPurchasedViaWalk(); }

void EvoPetTrigger::ApplyPreviewCharacterAttach() {
    if (!_previewPetAttach || !IsActiveAndEnabled()) return;
    _previewPetAttach->ApplyHeadAndLegs(Pref::IDModel(), Pref::IDModel_JumpEvoLegs());
}

void EvoPetTrigger::OnEnable() {
    JumpEvolutionAttachEvents::HeadOrLegsChanged().Connect(*this, &EvoPetTrigger::FollowPlayer);
    // Catches up with changes made while disabled. Until the first frame has set the pet and its
    // preview, this does nothing.
    FollowPlayer();
}

void EvoPetTrigger::OnDisable() {
    ItemZone::OnDisable();
    JumpEvolutionAttachEvents::HeadOrLegsChanged().Disconnect(*this);
}

void EvoPetTrigger::OnFirstFrame() {
    const EvoPetSO* pets = DataManager::Instance().EvoPet();
    const EvoPetAsset* pet = pets ? pets->TryGetEvoPetAsset(settings.id) : nullptr;
    if (!pet || !pet->model) return Close();

    _pet = pet;
    if (SceneObject* body = ShowPreview(pet->model.Load(), settings.petParent)) {
        if (auto* manager = body->Get<Test::ModelManager>()) manager->SetEnabled(false);
        _previewPetAttach = body->GetInChildren<PetModelManager>(Inactive::Include);
    }
    if (!_previewPetAttach) {
        Log::Warning("[EvoPetTrigger] Pet prefab id={} needs PetModelManager (Point_Head / legs) to show player head.",
                     settings.id);
    }
    ApplyPreviewCharacterAttach();
    Open();
}

void EvoPetTrigger::OnFilled() {
    // Ownership is tested before the price, so a pet that is only on show can still be put on once
    // evolving has reached it.
    if (IsOwnedForWalkUi()) return Become();
    if (settings.priceAds <= 0) return RefreshWalkOwnershipVisual();
    WatchAdvert(AnalyticsEventMKTEnum::popup_evopet_walk_ad, [this] {
        AddWalkAdWatch();
        if (IsPurchasedViaWalk()) Become();
    });
}

std::optional<ItemZone::Progress> EvoPetTrigger::ReadProgress() const {
    if (!_pet) return std::nullopt;
    const bool owned = IsOwnedForWalkUi();
    if (settings.priceAds <= 0) return Progress{"", owned};
    // A pet owned by evolving shows a full counter, such as 3/3, even if fewer adverts were
    // watched.
    return Progress{Counter(owned ? settings.priceAds : CurrentWalkAds(), settings.priceAds), owned};
}

void EvoPetTrigger::FollowPlayer() {
    ApplyPreviewCharacterAttach();
    // Evolving dresses the player anew too, and may have overtaken this pet.
    RefreshWalkOwnershipVisual();
}

void EvoPetTrigger::Become() {
    const int before = Pref::IDModel_EvoPet();
    Test::PlayerController::Instance().ChangeJumpEvolutionPetModel(settings.id);
    RefreshWalkOwnershipVisual();
    // Raised only when the saved pet changes, so filling the bar again for the pet already worn
    // raises nothing.
    if (Pref::IDModel_EvoPet() != before) granted.Raise();
}
