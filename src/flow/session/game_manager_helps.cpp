// The helps that the session sells: boosters, and the ways back after a death or a fall.

#include "data/saves/pref.h"
#include "engine/storage/preferences.h"
#include "flow/rooms/heart_group_guess.h"
#include "flow/session/check_point.h"
#include "flow/session/game_manager.h"
#include "player/body/model_manager.h"
#include "player/player_controller.h"
#include "services/adverts.h"
#include "ui/gui_manager.h"
#include "ui/hud/reload_button.h"

namespace {

using Placements = AnalyticsEventMKTEnum;

bool TrySpend(int freeUses, void (*store)(int)) {
    if (freeUses <= 0) return false;
    store(freeUses - 1);
    Preferences::Flush();
    return true;
}

void Hide(const Ref<SceneObject>& popup) {
    if (popup) popup->SetActive(false);
}

void RefillGuessHearts() { HeartGroupGuess::Instance().RewardHeartFull(); }

}  // namespace

bool GameManager::TryConsumeBoosterJetpackFreeUse() {
    return TrySpend(Pref::BoosterJetpackFreeUses(), Pref::SetBoosterJetpackFreeUses);
}

bool GameManager::TryConsumeBoosterShieldFreeUse() {
    return TrySpend(Pref::BoosterShieldFreeUses(), Pref::SetBoosterShieldFreeUses);
}

bool GameManager::TryConsumeBoosterEvoJumpPowerDoubleFreeUse() {
    return TrySpend(Pref::BoosterEvoJumpPowerDoubleFreeUses(), Pref::SetBoosterEvoJumpPowerDoubleFreeUses);
}

void GameManager::CountDown(const Ref<ReloadButton>& button, float seconds, std::function<void()> onEnd) {
    if (button) {
        button->onReloadEnd = onEnd ? Bind(std::move(onEnd)) : std::function<void()>();
        button->SetTimeReload(seconds);
    } else if (onEnd) {
        CallLater(seconds, std::move(onEnd));
    }
}

// The jetpack.

void GameManager::BtnJetPack() {
    if (settings.player->States().jetPack.timeJetpack > 0 || settings.player->IsDie()) return;
    if (TryConsumeBoosterJetpackFreeUse()) return GrantJetpackAfterRewardedAd();
    Adverts::Rewarded(*this, Placements::btn_booster_jetpack, [this] { GrantJetpackAfterRewardedAd(); });
}

void GameManager::JetPack(SceneObject& go, bool canConsumeFreeUse) {
    const auto grant = [this, popup = Ref(go)] {
        GrantJetpackAfterRewardedAd();
        Hide(popup);
    };
    if (canConsumeFreeUse && TryConsumeBoosterJetpackFreeUse()) return grant();
    Adverts::Rewarded(*this, Placements::popup_jetpack_get, grant);
}

void GameManager::GrantJetpackAfterRewardedAd() {
    ForceJetpack();
    CountDown(settings.jetpackBtn, settings.jetPackTime);
}

void GameManager::ForceJetpack() {
    Test::PlayerController& player = *settings.player;
    player.States().jetPack.timeJetpack = settings.jetPackTime;
    player.ChangeState(player.States().jetPack);
    if (player.Model()) player.Model()->ShowJetpack(true);
    if (GuiManager* gui = GuiManager::Current()) gui->ShowJetPackButton(true);
}

void GameManager::ForceBeforeJetpack() { settings.player->EndJetpackFlight(); }

void GameManager::ButtonChange() {
    settings.player->IsIn<Test::OnJetPackState>() ? ForceBeforeJetpack() : ForceJetpack();
}

// The shield, the high jump and the jump-power doubler.

void GameManager::BtnShield(bool canConsumeFreeUse) {
    if (settings.player->IsDie() || settings.player->IsShield()) return;
    if (canConsumeFreeUse && TryConsumeBoosterShieldFreeUse()) return GrantShieldAfterRewardedAd();
    Adverts::Rewarded(*this, Placements::btn_booster_shield, [this] { GrantShieldAfterRewardedAd(); });
}

void GameManager::GrantShieldAfterRewardedAd() {
    SetShield(true);
    CountDown(settings.shieldBtn, settings.shieldTime, [this] { SetShield(false); });
}

void GameManager::SetShield(bool on) {
    if (Test::ModelManager* model = settings.player->Model()) model->ShowShield(on);
    settings.player->SetIsShield(on);
}

void GameManager::BtnHighJump() {
    if (settings.player->IsDie() || settings.player->IsHighJump()) return;
    Adverts::Rewarded(*this, Placements::btn_booster_jumpHigh, [this] {
        settings.player->SetIsHighJump(true);
        CountDown(settings.highJumpBtn, settings.highJumpTime, [this] { settings.player->SetIsHighJump(false); });
    });
}

void GameManager::BtnEvoJumpPowerDouble() {
    if (!IsJumpEvolutionMode() || !settings.player || settings.player->IsDie()) return;
    if (TryConsumeBoosterEvoJumpPowerDoubleFreeUse()) return GrantEvoJumpPowerDoubleAfterReward();
    Adverts::Rewarded(*this, Placements::btn_booster_evo_jump_power_x2,
                      [this] { GrantEvoJumpPowerDoubleAfterReward(); });
}

void GameManager::GrantEvoJumpPowerDoubleAfterReward() {
    settings.player->ActivateJumpPowerGainDoubleBooster(settings.evoJumpPowerDoubleTime);
    CountDown(settings.evoJumpPowerDoubleBtn, settings.evoJumpPowerDoubleTime);
}

// Ways back.

void GameManager::BtnRevive(SceneObject& go) {
    // A reward that comes in after the advert has closed may find the player already back at the checkpoint, by No
    // thanks: that answered the death, and a revive then would only stop the player where they now are.
    Adverts::Rewarded(*this, Placements::popup_revive_get, [this, popup = Ref(go)] {
        if (!settings.player->IsDie()) return Hide(popup);
        settings.player->Revive();
        GrantShieldAfterRewardedAd();
        Hide(popup);
    });
}

void GameManager::BtnReviveGuess(SceneObject& go) {
    Time::SetScale(1);
    // As for the revive: after No thanks has started the course over, a late reward would take the player back there.
    Adverts::Rewarded(*this, Placements::popup_revive_guess_get, [this, popup = Ref(go)] {
        if (!settings.player->IsDie()) return Hide(popup);
        Respawn();
        settings.player->Revive();
        RefillGuessHearts();
        Hide(popup);
    });
}

void GameManager::BtnNoThanksReviveGuess(SceneObject& go) {
    Time::SetScale(1);
    Adverts::InterstitialThen(*this, Placements::popup_revive_no_thank, [this, popup = Ref(go)] {
        RestartFromFirstCheckPoint();
        RefillGuessHearts();
        Hide(popup);
    });
}

void GameManager::BtnTeleport(SceneObject& go) {
    const auto unpause = [] { Time::SetScale(1); };
    const auto teleport = [this, unpause, popup = Ref(go)] {
        // A reward may come in after the advert has closed and the offer with it: the game is then no longer this
        // offer's to go on with, and may stand still under another popup.
        if (popup && popup->IsActive()) unpause();
        const int furthest = ClampCheckpointIndexForCurrentMode(CheckPointCurrent());
        _listCheckPoints.at(furthest)->SetCanShowPopup(false);
        SaveCheckPoint(furthest);
        Respawn();
        Hide(popup);
    };
    const bool afterDeath = _typePopupAds == TypePopup::CpBackTele;
    Adverts::Rewarded(*this, afterDeath ? Placements::popup_backCp_Die : Placements::popup_backCp_get, teleport,
                      unpause);
}
