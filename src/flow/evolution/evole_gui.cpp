/*
 * Draws the evolve screen from the saved pet, jump power and cups, and carries out the evolution.
 * Refresh fills in missing catalogues and redraws everything, while OnJumpProgress redraws only
 * the power bar and the buttons. Both upgrade buttons check readiness at the click and end in
 * ApplyEvolve, which changes the pet, offers the starter pack, logs, redraws and then raises
 * `evolved`.
 */
#include "flow/evolution/evole_gui.h"

#include <cmath>

#include "data/catalogues/evo_pet_so.h"
#include "data/catalogues/jump_power_upgrade_so.h"
#include "data/saves/key_pref.h"
#include "data/saves/pref.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "flow/evolution/evolve_tutorial_outside_button.h"
#include "flow/evolution/jump_power_format.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"
#include "services/adverts.h"
#include "services/backend_util.h"
#include "ui/gui_manager.h"
#include "ui/number_shorten_format.h"

namespace Rules = EvolvePetUnlockConditions;
using NumberShortenFormat::FormatShorten;

namespace {

void Write(const Ref<Label>& label, std::string_view text) {
    if (label) label->SetText(text);
}

void ShowPet(const EvoleGUI::PetView& view, const EvoPetAsset* pet, std::string_view withoutPet) {
    // Without a pet both texts are replaced, but the portrait keeps its last sprite.
    if (!pet) {
        Write(view.txtJumpCount, withoutPet);
        Write(view.txtJumpPowerMult, withoutPet);
        return;
    }
    if (view.portrait && pet->avatarImage) view.portrait->SetSprite(pet->avatarImage.Load());
    // A count of 0 or less means no limit, just as it sets no cap on the tier in
    // GetEvolveProgressTierForJumpPowerTable.
    Write(view.txtJumpCount, pet->jumpCount > 0 ? fmt::format("x{}", pet->jumpCount) : "∞");
    Write(view.txtJumpPowerMult, "x" + FormatJumpPower(pet->jumpPowerMult));
}

/// The power shortened as the tier is, but never rounded up to a tier that it has not reached: 1460 of 1.5K reads
/// 1.4K, not 1.5K, and 999.999 of 1K reads 999.99, not 1000.
std::string ShortenPowerBelow(float power, int needed) {
    // The last digit that the shortened text shows.
    const float step = power < 1e3f ? 0.01f : power < 1e6f ? 1e2f : power < 1e9f ? 1e5f : 1e8f;
    const auto tier = static_cast<float>(needed);
    // Of 1500, a power of 1440 rounds to 1400 and is passed on as it is; 1460 would round to 1500,
    // so it is first cut down to 1400. A power that has reached the tier needs no such care.
    if (power >= tier || std::round(power / step) * step < tier) return FormatShorten(power);
    return FormatShorten(std::floor(power / step) * step);
}

void ShowControls(bool shown) {
    if (GuiManager* gui = GuiManager::Current()) gui->ActiveController(shown);
}

void CompleteHandTutorialIfDue() {
    // Opening the screen before an evolve is possible must not use up the hint, so the flag is
    // written only while the hint is due. It is saved before the notice goes out, because the
    // listener reads it again.
    if (!Rules::ShouldShowFirstTimeEvolveHandTutorial()) return;
    Preferences::SetInt(KeyPref::KEY_FINISH_TUTORIAL_UI_EVO_HAND, 1);
    Preferences::Flush();
    EvolveTutorialOutsideButton::NotifyHandTutorialPrefMayHaveChanged();
}

void BecomePet(int id) {
    const GameManager* session = GameManager::Instance();
    if (Test::PlayerController* player = session ? session->Player() : nullptr) {
        player->ChangeJumpEvolutionPetModel(id);
        player->ResetJumpHeightMultAddCurrentToZero();
        player->ResetJumpUpgradeLevelAfterEvolve();
        return;
    }
    // Without a player the reset is made on the saved values directly. They are written before the
    // events, so that a listener reading them finds the new ones.
    Pref::SetJumpHeightMultAddCurrent(0);
    Pref::SetJumpUpgradeLevel(0);
    EventJumpPowerCurrentChanged::Trigger(0);
    EventJumpCountChanged::Trigger(1);
}

void OfferStarterPackOnce() {
    if (Preferences::GetInt(KeyPref::KEY_FINISH_FIRST_EVOLVE_FOR_STARTER_PACK_BTN) != 0) return;
    // Saved before the offer opens, so that later evolves stop at the check above, also after a
    // restart.
    Preferences::SetInt(KeyPref::KEY_FINISH_FIRST_EVOLVE_FOR_STARTER_PACK_BTN, 1);
    Preferences::Flush();
    if (GuiManager* gui = GuiManager::Current()) {
        gui->ApplyStarterPackButtonUnlockState();
        gui->ShowStarterPackUI();
    }
}

}  // namespace

void EvoleGUI::OnCreate() {
    if (settings.btnUpgradeCup) settings.btnUpgradeCup->clicked.Connect(*this, &EvoleGUI::OnClickUpgradeCup);
    if (settings.btnUpgradeAd) settings.btnUpgradeAd->clicked.Connect(*this, &EvoleGUI::OnClickUpgradeAd);
    if (settings.btnClose) settings.btnClose->clicked.Connect(*this, [this] { Object().SetActive(false); });
}

void EvoleGUI::OnEnable() {
    ShowControls(false);
    JumpProgressWatcher::OnEnable();
    CompleteHandTutorialIfDue();
    Refresh();
    // Draws once more a frame later, to catch values that change during the opening frame after
    // the first Refresh.
    StartRoutine(RefreshAgain());
}

void EvoleGUI::OnDisable() {
    JumpProgressWatcher::OnDisable();
    ShowControls(true);
}

Routine EvoleGUI::RefreshAgain() {
    co_await NextFrame{};
    Refresh();
}

// Null both without a catalogue and past the last pet; the latter is what makes the next view read
// MAX.
const EvoPetAsset* EvoleGUI::PetAhead(int steps) const {
    const EvoPetSO* pets = settings.data.evo;
    return pets ? pets->GetEvoPetAssetById(SaturatingAdd(Pref::IDModel_EvoPet(), steps)) : nullptr;
}

int EvoleGUI::GetCupCostForEvolve() const { return Rules::GetCupCostForEvolve(settings.data.jump, settings.data.evo); }

void EvoleGUI::Refresh() {
    settings.data.FillUnset();
    ShowPet(settings.current, PetAhead(0), "—");
    ShowPet(settings.next, PetAhead(1), "MAX");
    OnJumpProgress();
}

// The pet views are left alone, since they depend on the pet and not on its power.
void EvoleGUI::OnJumpProgress() {
    RefreshPowerBar();
    RefreshButtons();
}

void EvoleGUI::RefreshPowerBar() {
    // Binds the members of Deps in their declared order, the tier table first.
    const auto& [tiers, pets] = settings.data;
    if (!tiers) return;
    const float power = Pref::JumpHeightMultAddCurrent();
    const int tier = Rules::GetEvolveProgressTierForJumpPowerTable(tiers, pets);
    const JumpPowerUpgradeData* row = tiers->GetJumpPowerUpgradeData(SaturatingAdd(tier, 1));

    // No row means that the table is used up: a full bar marked MAX. A row that asks for less than
    // 1 leaves the bar empty and is never divided by.
    float fill = row ? 0 : 1;
    if (row && row->jumpPowerUnlock >= 1) {
        fill = power / static_cast<float>(row->jumpPowerUnlock);
        Write(settings.txtJumpPower,
              ShortenPowerBelow(power, row->jumpPowerUnlock) + " / " + FormatShorten(row->jumpPowerUnlock));
    } else {
        Write(settings.txtJumpPower, FormatJumpPower(power) + (row ? "" : " (MAX)"));
    }
    if (settings.imgJumpPowerFill) settings.imgJumpPowerFill->SetFillAmount(fill);
}

void EvoleGUI::RefreshButtons() {
    const int cost = GetCupCostForEvolve();
    if (settings.btnUpgradeCup) settings.btnUpgradeCup->SetInteractable(IsReady() && Pref::EvoCupCount() >= cost);
    if (settings.btnUpgradeAd) settings.btnUpgradeAd->SetInteractable(IsReady());
    Write(settings.txtCupCost, FormatShorten(cost));
}

void EvoleGUI::OnClickUpgradeCup() {
    const int cost = GetCupCostForEvolve();
    // The state may have changed since the button was last drawn. IsReady also makes sure that
    // there is a next pet, so the cups are not taken for nothing.
    if (!IsReady() || Pref::EvoCupCount() < cost) return;
    Pref::AddEvoCupCount(-cost);
    ApplyEvolve(AnalyticsEventMKTEnum::popup_evolve_pet_cup);
}

void EvoleGUI::OnClickUpgradeAd() {
    if (!IsReady()) return;
    Adverts::Rewarded(*this, AnalyticsEventMKTEnum::popup_evolve_pet_skip, [this] {
        // Asked again, since power or pet may have changed while the advert ran.
        if (IsReady()) ApplyEvolve(AnalyticsEventMKTEnum::popup_evolve_pet_skip);
    });
}

// Checks neither readiness nor payment; that is up to the caller.
void EvoleGUI::ApplyEvolve(AnalyticsEventMKTEnum analyticsSource) {
    const EvoPetAsset* next = PetAhead(1);
    if (!next) return;
    // `next` is fetched before this, as PetAhead counts from the saved id and may give another pet
    // afterwards.
    BecomePet(next->id);
    OfferStarterPackOnce();
    if (BackendUtil* analytics = BackendUtil::Current()) analytics->LogEvolvePetSuccess(analyticsSource, next->id);
    Refresh();
    evolved.Raise();
}
