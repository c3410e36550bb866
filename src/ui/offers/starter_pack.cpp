/*
 * Runs the starter pack's countdown and hands the pack over. One saved number holds the whole
 * state: above 0 the offer is running, 0 means it ran out and -1 means it was taken. The button's
 * routine lowers that number and writes it to both time labels, and hides button and panel once it
 * is no longer above 0. Taking the pack overwrites the number, which also ends the routine.
 */
#include "ui/offers/starter_pack.h"

#include "data/data_manager.h"
#include "data/item_events.h"
#include "data/saves/key_pref.h"
#include "engine/canvas/label.h"
#include "ui/offers/grants.h"

namespace {

/// Saved in place of the seconds.
constexpr int kTaken = -1;

}  // namespace

void StarterPackRemain::EnsureInitialized(int fullDurationSeconds) {
    // Tests for the key, not its value, so an offer that ran out or was taken does not start
    // again.
    if (Preferences::HasKey(KeyPref::STARTER_PACK_REMAIN_SECONDS)) return;
    Preferences::SetInt(KeyPref::STARTER_PACK_REMAIN_SECONDS, fullDurationSeconds);
    Preferences::Flush();
}

int StarterPackRemain::RemainingSeconds() { return Preferences::GetInt(KeyPref::STARTER_PACK_REMAIN_SECONDS); }

bool StarterPackRemain::TryDecrementOneSecond() {
    // Stops at 0 and leaves -1 alone. One step below 0 would make an offer that ran out look like
    // one that was taken.
    if (RemainingSeconds() <= 0) return false;
    // No flush: it reaches the disk within the second anyway, and waiting for that would make the game stutter.
    Preferences::SetInt(KeyPref::STARTER_PACK_REMAIN_SECONDS, RemainingSeconds() - 1);
    return true;
}

void StarterPackUI::BtnBuy() {
    if (StarterPackRemain::RemainingSeconds() != kTaken) BuySuccess();
    Object().SetActive(false);
}

void StarterPackUI::SetTimeText(std::string_view text) const {
    if (settings.txtTime) settings.txtTime->SetText(text);
}

void StarterPackUI::BuySuccess() const {
    // Marked before the grants, so another press of the button finds the pack taken and only
    // closes the panel.
    Preferences::SetInt(KeyPref::STARTER_PACK_REMAIN_SECONDS, kTaken);
    Grants::FreeUsesOfEachBooster(kBoosterUses);
    Grants::Currency(CollectInMapType::Coin, kCoins);
    Grants::Currency(CollectInMapType::Diamond, kDiamonds);
    Grants::Currency(CollectInMapType::Cup, kCups);

    DataManager& data = DataManager::Instance();
    for (const int id : settings.idSkins) {
        const ModelAsset* skin = data.Model() ? data.Model()->GetModelAssetById(id) : nullptr;
        // An id the catalogue lacks, or a missing catalogue, costs only that skin; the rest of the
        // pack is still given.
        if (!skin) continue;
        skin->SetIsBuy(true);
        ModelSkinShopEvents::RaiseModelSkinStateChanged(id);
    }
    data.TryAddCompanionPetFromGacha(settings.idPet);
    data.EquipBestCompanionPets();
}

void BtnStarterPackUI::OnEnable() {
    StarterPackRemain::EnsureInitialized(kDurationMinutes * 60);
    StartRoutine(TickEverySecond());
}

Routine BtnStarterPackUI::TickEverySecond() {
    ApplyTimeTexts();
    while (StarterPackRemain::RemainingSeconds() > 0) {
        // Real time, so the countdown goes on while a popup holds the time scale at 0. A second
        // cut short by disabling the button is not counted.
        co_await RealSeconds{1};
        StarterPackRemain::TryDecrementOneSecond();
        ApplyTimeTexts();
    }
    HideOffer();
}

std::string BtnStarterPackUI::FormatRemain(int totalSeconds) {
    // The taken mark of -1 shows as "00:00". Minutes are not split into hours, so 3600 seconds
    // give "60:00".
    const int seconds = std::max(0, totalSeconds);
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void BtnStarterPackUI::ApplyTimeTexts() const {
    const std::string text = FormatRemain(StarterPackRemain::RemainingSeconds());
    if (settings.txtTime) settings.txtTime->SetText(text);
    if (settings.starterPackPnl) settings.starterPackPnl->SetTimeText(text);
}

void BtnStarterPackUI::HideOffer() {
    if (settings.starterPackPnl) settings.starterPackPnl->Object().SetActive(false);
    // Comes last, as switching this object off runs OnDisable, which stops the very routine that
    // called here.
    Object().SetActive(false);
}
