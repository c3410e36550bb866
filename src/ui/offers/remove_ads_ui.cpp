/*
 * Turns a supporter tier into its rewards and shows on each tier's button what is already covered.
 * The apply methods hand the tier to the advert service first and then grant, while opening the
 * panel grants again for whatever tier the service reports. Tiers are compared with >=, so the
 * enum has to run upward from None through Normal and Vip to Pro.
 */
#include "ui/offers/remove_ads_ui.h"

#include "data/data_manager.h"
#include "data/item_events.h"
#include "data/saves/pref.h"
#include "engine/canvas/label.h"
#include "services/ads_util.h"
#include "services/adverts.h"

namespace {

// With no advert service around, the answer is None, so callers can compare tiers without a null
// check.
RemoveAdsPack ActiveTier() {
    return AdsUtil::Current() ? AdsUtil::Current()->ActiveRemoveAdsPack() : RemoveAdsPack::None;
}

// Works for any catalogue whose entries have an id and SetIsBuy. The event goes out for each
// entry, even one already owned, and after its flag is set, so listeners that read the flag see
// the new state.
template <class Book>
void UnlockAll(const Book* catalogue, void (*announce)(int)) {
    if (!catalogue) return;
    for (const auto& entry : catalogue->Entries()) {
        entry.SetIsBuy(true);
        announce(entry.id);
    }
}

}  // namespace

void RemoveAdsUI::ApplyNormalPack() { Apply(RemoveAdsPack::Normal); }
void RemoveAdsUI::ApplyVipPack() { Apply(RemoveAdsPack::Vip); }
void RemoveAdsUI::ApplyProPack() { Apply(RemoveAdsPack::Pro); }

void RemoveAdsUI::ButtonClose() {
    const auto hide = [this] { Object().SetActive(false); };
    if (Pref::FirstShowCheckPoint()) return hide();
    // Saved before the advert is asked for, so later closes take the short way out whatever
    // becomes of the advert.
    Pref::SetFirstShowCheckPoint(true);
    Adverts::InterstitialThen(*this, AnalyticsEventMKTEnum::popup_checkpoint, hide);
}

bool RemoveAdsUI::HasNormalOrHigher() { return ActiveTier() >= RemoveAdsPack::Normal; }
bool RemoveAdsUI::HasVipOrHigher() { return ActiveTier() >= RemoveAdsPack::Vip; }
bool RemoveAdsUI::HasPro() { return ActiveTier() >= RemoveAdsPack::Pro; }

void RemoveAdsUI::ApplyCosmeticRewardsUpTo(RemoveAdsPack pack) {
    if (pack < RemoveAdsPack::Pro) return;
    UnlockAllSkins();
    UnlockAllWings();
}

void RemoveAdsUI::UnlockAllSkins() {
    UnlockAll(DataManager::Instance().Model(), ModelSkinShopEvents::RaiseModelSkinStateChanged);
}

void RemoveAdsUI::UnlockAllWings() {
    UnlockAll(DataManager::Instance().Wing(), WingSkinShopEvents::RaiseWingSkinStateChanged);
}

void RemoveAdsUI::UnlockAllShoes() {
    UnlockAll(DataManager::Instance().Shoe(), ShoeShopEvents::RaiseShoeOwnedStateChanged);
}

void RemoveAdsUI::UnlockAllCompanionPetsOnceEach() {
    DataManager& data = DataManager::Instance();
    if (!data.GetPetListAsset()) return;
    // Pets already owned are skipped, so a repeated call adds no second copy. The best are
    // equipped once, after the loop, when the whole bag can be compared.
    for (const PetAsset& pet : data.GetPetListAsset()->Entries()) {
        if (!data.IsCompanionPetOwned(pet.id)) data.TryAddCompanionPetFromGacha(pet.id);
    }
    data.EquipBestCompanionPets();
}

void RemoveAdsUI::OnEnable() { GrantRewards(ActiveTier()); }

void RemoveAdsUI::Apply(RemoveAdsPack pack) {
    AdsUtil::Instance().ApplyRemoveAdsPack(pack);
    GrantRewards(pack);
}

void RemoveAdsUI::GrantRewards(RemoveAdsPack pack) const {
    if (pack >= RemoveAdsPack::Vip) KeyboardSkinShopEvents::MarkVipKeyboardSectionUnlocked();
    ApplyCosmeticRewardsUpTo(pack);
    RefreshBuyedIndicator(settings.btnNormalBuyed, RemoveAdsPack::Normal);
    RefreshBuyedIndicator(settings.btnVipBuyed, RemoveAdsPack::Vip);
    RefreshBuyedIndicator(settings.btnProBuyed, RemoveAdsPack::Pro);
}

// Goes by the tier the service reports, not by the one just applied. If that is Vip, Normal reads
// "Included", Vip reads "Owned" and Pro's indicator is hidden.
void RemoveAdsUI::RefreshBuyedIndicator(const Ref<SceneObject>& indicator, RemoveAdsPack tier) const {
    if (!indicator) return;
    indicator->SetActive(ActiveTier() >= tier);
    // Inactive children are searched too, since the label sits under an indicator that may just
    // have been switched off.
    if (Label* text = indicator->GetInChildren<Label>(Inactive::Include)) {
        text->SetText(ActiveTier() > tier ? settings.includedFromHigherPackText : settings.exactPackOwnedText);
    }
}
