/*
 * Pays for a touch and then hides the pickup until its cooldown is over. OnPlayerStay pays and
 * sets _readyAt, and as long as that holds a time further contact is ignored; the Cooldown routine
 * clears it and shows the pickup again. Coins go through PayCoinPickup, a free function that other
 * pickups can use too. Cups ignore contact and are offered only through CollectCup.
 */
#include "flow/pickups/collect_in_map.h"

#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "engine/graphics/paint/world_text.h"
#include "flow/pickups/collect_in_map_fly_targets.h"
#include "flow/pickups/get_cup_gui.h"
#include "flow/pickups/jump_evo_loot_mult.h"
#include "flow/session/game_manager.h"
#include "framework/helpers/helper.h"
#include "ui/gui_manager.h"
#include "ui/number_shorten_format.h"

using PimEx::Helper::SetAcive;

void PayCoinPickup(float baseAmount) {
    // Scaled once, before both uses, so that the sum credited and the sum shown flying agree.
    const float amount = JumpEvoLootMult::ScaleCoinPickupAmount(baseAmount);
    Pref::AddGameCoinFromPickup(amount);
    CollectInMapFlyTargets::Show(CollectInMapType::Coin, amount);
}

void CollectInMap::OnPlayerStay(Test::PlayerController& /*player*/) {
    if (_readyAt || settings.collectInMapType == CollectInMapType::Cup) return;
    if (IsCoin()) {
        PayCoinPickup(Worth());
    } else {
        // Diamonds pay their plain amount, whatever the height, and a negative setting pays
        // nothing.
        const int diamonds = std::max(0, settings.amount);
        Pref::AddGameDiamond(diamonds);
        CollectInMapFlyTargets::Show(CollectInMapType::Diamond, static_cast<float>(diamonds));
    }
    if (settings.duration > 0) {
        // Set before the routine starts, since Cooldown reads it and would otherwise end its wait
        // at once.
        _readyAt = Time::Now() + settings.duration;
        _cooldownRoutine = StartRoutine(Cooldown());
    }
    collected.Raise();
}

void CollectInMap::CollectCup() {
    if (GameManager* game = GameManager::Instance()) {
        game->SetCheckPointCurrent(0);
        game->Respawn();
    }
    if (const auto& popup = GuiManager::Instance().settings.getCupPanel) popup->ShowPopupGetCup(settings.amount);
}

// With the default settings a coin 50 units above the reference gets 1 + 0.02 * 50 = 2, so an
// amount of 5 is worth 10. Below the reference the height counts as 0. The minimum matters when
// the base or the slope is set so low that the sum would fall under it.
float CollectInMap::GetCoinHeightMultiplier() const {
    if (!IsCoin()) return 1;
    return std::max(settings.coinHeightMultMin,
                    settings.coinHeightMultBase + settings.coinHeightMultPerUnitY * HeightAboveReference());
}

float CollectInMap::HeightAboveReference() const {
    return std::max(0.0f, Object().Position().y - settings.coinHeightYReference);
}

void CollectInMap::OnFirstFrame() {
    PlaceModel();
    if (settings.textAmount) settings.textAmount->SetText("x" + NumberShortenFormat::FormatShorten(Worth()));
    ShowCooldown(false);
    SetAcive(settings.txtParent, !IsCoin());
    if (IsCoin() && settings.debugLogCoinPosYOnStart) {
        Log::Info("[CollectInMap Coin] {} posY={:.3f} YRef={:.3f} deltaY={:.3f} mult={:.4f}", Object().Name(),
                  Object().Position().y, settings.coinHeightYReference, HeightAboveReference(),
                  GetCoinHeightMultiplier());
    }
}

void CollectInMap::PlaceModel() const {
    const CollectSO* catalogue = DataManager::Instance().Collect();
    const CollectData* data = catalogue ? catalogue->GetCollectData(settings.collectInMapType) : nullptr;
    // Checked before anything is destroyed, so that the placeholder stays in place when there is
    // no model to put there.
    if (!settings.collectPoint || !data || !data->model) return;
    for (SceneObject* placeholder : settings.collectPoint->Children()) placeholder->Destroy();
    Instantiate(data->model.Load(), settings.collectPoint.Get()).SetLocalPosition({}).SetLocalEuler({});
}

// _readyAt is a point in time and not a countdown, so the cooldown runs on while the pickup is
// hidden. If it has passed by now, the restarted routine skips its loop and brings the pickup
// back.
void CollectInMap::OnEnable() {
    // Hiding its section of the course stops the routine, and the pickup would never come back.
    if (_readyAt && !_cooldownRoutine.IsRunning()) _cooldownRoutine = StartRoutine(Cooldown());
}

Routine CollectInMap::Cooldown() {
    SetAcive(settings.collectPoint, false);
    ShowCooldown(!IsCoin());
    while (_readyAt && Time::Now() < *_readyAt) {
        if (!IsCoin() && settings.textDuration) {
            // Rounding in the float sum may leave a hair more than the duration, which rounding up
            // would turn into an extra second: 60.00001 would read 01:01. The min prevents that.
            // 75 seconds read 01:15.
            const int seconds = CeilToInt(std::min(*_readyAt - Time::Now(), settings.duration));
            settings.textDuration->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
        }
        co_await NextFrame{};
    }
    _readyAt.reset();
    SetAcive(settings.collectPoint, true);
    ShowCooldown(false);
}

// The two texts take turns: the amount while the pickup is there, the remaining time while it is
// away.
void CollectInMap::ShowCooldown(bool show) const {
    if (settings.textAmount) SetAcive(settings.textAmount->Object(), !show);
    if (!settings.textDuration) return;
    SetAcive(settings.textDuration->Object(), show);
    if (!show) settings.textDuration->SetText("");
}
