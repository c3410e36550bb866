#include "flow/evolution/jump_power_upgrade_ui.h"

#include "data/catalogues/evo_pet_so.h"
#include "data/catalogues/jump_power_upgrade_so.h"
#include "data/saves/pref.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "flow/evolution/jump_power_format.h"
#include "player/player_controller.h"

namespace {

constexpr int kLastPercentBeforeReady = 99;

}  // namespace

void JumpPowerUpgradeUI::OnEnable() {
    JumpProgressWatcher::OnEnable();
    EventStartListening<EventAirJumpsRemainingChanged>(*this);
}

void JumpPowerUpgradeUI::OnDisable() {
    JumpProgressWatcher::OnDisable();
    EventStopListening<EventAirJumpsRemainingChanged>(*this);
}

void JumpPowerUpgradeUI::OnFirstFrame() {
    if (!settings.player) settings.player = Scenes::FindFirst<Test::PlayerController>();
    settings.data.FillUnset();
    // The power line reads only saved values, so it is right in the map's first frame already, which would otherwise
    // show an empty bar. Both lines are refreshed again once the player has set up.
    RefreshPowerLine();
    StartRoutine(RefreshNextFrame());
}

Routine JumpPowerUpgradeUI::RefreshNextFrame() {
    co_await NextFrame{};
    OnJumpProgress();
}

void JumpPowerUpgradeUI::OnJumpProgress() {
    RefreshCountLine();
    RefreshPowerLine();
}

void JumpPowerUpgradeUI::OnEvent(const EventAirJumpsRemainingChanged& event) {
    // This comes on every frame that the player stands.
    if (event.remaining != _shownRemaining) RefreshCountLine();
}

void JumpPowerUpgradeUI::RefreshPowerLine() {
    if (!settings.data.jump || !settings.imgJumpPowerFill || !settings.txtJumpPower) return;
    const float power = Pref::JumpHeightMultAddCurrent();
    const int nextTier = SaturatingAdd(std::max(Pref::JumpUpgradeLevel(), 1), 1);
    const JumpPowerUpgradeData* row = settings.data.jump->GetJumpPowerUpgradeData(nextTier);

    std::string text = FormatJumpPower(power);
    float fill = 0;
    if (!row) {
        text += " (MAX)";
        fill = 1;
    } else if (row->jumpPowerUnlock > 0) {
        const auto needed = static_cast<float>(row->jumpPowerUnlock);
        fill = Clamp01(power / needed);
        // The last half percent would round to 100 while the pet still cannot evolve.
        const int percent = std::min(RoundToInt(fill * 100), kLastPercentBeforeReady);
        text = power >= needed ? "Evolve Now" : fmt::format("{} / {} ({}%)", text, row->jumpPowerUnlock, percent);
    }
    settings.txtJumpPower->SetText(text);
    settings.imgJumpPowerFill->SetFillAmount(fill);
}

void JumpPowerUpgradeUI::RefreshCountLine() {
    if (!settings.txtJumpCount) return;
    const Test::PlayerController* player = settings.player.Get();
    _shownRemaining = player ? player->AirJumpsRemaining() : 0;
    const int count = player && player->JumpCount() > 0 ? player->JumpCount() : std::max(Pref::JumpUpgradeLevel(), 1);
    const EvoPetAsset* pet =
        settings.data.evo ? settings.data.evo->GetEvoPetAssetById(Pref::IDModel_EvoPet()) : nullptr;
    settings.txtJumpCount->SetText(
        fmt::format("AirJumps: {}/{} (MAX: {})", _shownRemaining, count, pet ? pet->jumpCount : 0));
}
