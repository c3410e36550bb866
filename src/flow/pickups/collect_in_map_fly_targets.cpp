/*
 * Turns a gain into a label and a number of icons, and hands both to the FlyingRewardUIController.
 * Show is the static way in and drops empty gains and scenes without targets; Play picks the
 * counter, and Burst does nothing if the controller or the counter is missing.
 */
#include "flow/pickups/collect_in_map_fly_targets.h"

#include "engine/canvas/ui_rect.h"
#include "flow/pickups/flying_reward_ui.h"
#include "framework/singletons/instance_slot.h"
#include "ui/number_shorten_format.h"

using NumberShortenFormat::FormatShorten;

CollectInMapFlyTargets* CollectInMapFlyTargets::Instance() { return InstanceSlot<CollectInMapFlyTargets>().Get(); }

void CollectInMapFlyTargets::Show(CollectInMapType type, float amount) {
    if (amount > 0 && Instance()) Instance()->Play(type, amount);
}

void CollectInMapFlyTargets::Play(CollectInMapType type, float amount) {
    // Coins keep their fraction in the label, while the other kinds are rounded to whole numbers.
    // The sign is dropped because Burst writes its own "+".
    if (type == CollectInMapType::Coin)
        return Burst(settings.coin, FormatShorten(std::abs(amount)), settings.burstCount);
    const Target& target = type == CollectInMapType::Diamond ? settings.diamond : settings.cup;
    Burst(target, FormatShorten(RoundToInt(std::abs(amount))), settings.burstCount);
}

void CollectInMapFlyTargets::PlayJumpPowerAdd(float gainedAmount) {
    if (gainedAmount > 0) Burst(settings.jumpPower, FormatShorten(gainedAmount), settings.jumpPowerBurstCount);
}

void CollectInMapFlyTargets::OnCreate() {
    // The first instance keeps the slot; a later one leaves before it could claim it.
    if (Instance()) {
        Log::Warning("[CollectInMapFlyTargets] Duplicate instance; destroying.");
        return Object().Destroy();
    }
    InstanceSlot<CollectInMapFlyTargets>() = this;
}

void CollectInMapFlyTargets::Burst(const Target& target, const std::string& amount, int count) {
    // Looked up at the first burst and not in OnCreate, so the controller may be created after
    // this component.
    if (!settings.flyController) settings.flyController = FlyingRewardUI::FlyingRewardUIController::Instance();
    if (!settings.flyController || !target.counter) return;
    settings.flyController->SpawnBurst(target.counter->Require<UiRect>(), target.icon, "+" + amount, count);
}
