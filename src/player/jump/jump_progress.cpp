/*
 * Keeps the jump count and jump power, saves their changes and announces them through events,
 * while JumpRules works out the limits. Load takes the saved values, and FitToData then brings
 * them in line with the tier table and the pet. In flight, SpendJump gives the height, earns power
 * and may open the next tier. Outside the mode the stored values stay, but Power and Count read 0.
 */
#include "player/jump/jump_progress.h"

#include "data/counter_events.h"
#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "flow/pickups/collect_in_map_fly_targets.h"
#include "flow/pickups/jump_evo_loot_mult.h"
#include "player/player_controller.h"

namespace Test {

namespace {

bool InMode() { return PlayerController::IsJumpEvolutionRoomMode(); }

int GetEvoPetJumpCountMax(const DataManager& data) {
    const EvoPetAsset* pet = data.EvoPet() ? data.EvoPet()->GetEvoPetAssetById(Pref::IDModel_EvoPet()) : nullptr;
    // A missing pet, or one with a jump count below 1, sets no limit.
    return pet && pet->jumpCount >= 1 ? pet->jumpCount : JumpRules::kNoPetLimit;
}

}  // namespace

void JumpProgress::Load() {
    _count = std::max(Pref::JumpUpgradeLevel(), 1);
    // A damaged save must not make the height of a jump meaningless.
    const float saved = Pref::JumpHeightMultAddCurrent();
    _power = std::isfinite(saved) ? std::max(saved, 0.0f) : 0;
}

float JumpProgress::Power() const { return InMode() ? _power : 0; }
int JumpProgress::Count() const { return InMode() ? _count : 0; }

JumpRules JumpProgress::Rules() const {
    JumpRules rules{.fallbackScale = _tuning.jumpHeightMultStackForJumpPhysicsScaleFallback};
    if (const DataManager* data = DataManager::Current()) {
        rules.tiers = data->JumpPowerUpgrade();
        rules.petLimit = GetEvoPetJumpCountMax(*data);
    }
    return rules;
}

void JumpProgress::FitToData() {
    ClampCountToData();
    if (InMode()) {
        // Advancing comes first because the cap belongs to the tier. With tiers 2 and 3 unlocked
        // at 10 and 20, a power of 15 at tier 1 moves on to tier 2 and stays 15; capped first, it
        // would drop to 10.
        AdvanceCount();
        const std::optional<float> cap = Rules().Cap(_count);
        if (cap && _power > *cap) StorePower(*cap);
    }
    Refill();
    PublishPower();
}

void JumpProgress::SetCount(int count) {
    count = std::clamp(count, 1, Rules().TierLimit());
    if (count == _count) return;
    const bool grew = count > _count;
    _count = count;
    Pref::SetJumpUpgradeLevel(count);
    if (grew && InMode()) PublishPower();
    EventJumpCountChanged::Trigger(count);
}

void JumpProgress::ClampCountToData() {
    const JumpRules rules = Rules();
    // Without a first row the saved count is left alone. A missing table has a tier limit of 1, so
    // clamping to it would overwrite the player's progress.
    if (!rules.tiers || !rules.tiers->GetJumpPowerUpgradeData(1)) return;
    const int before = std::exchange(_count, std::clamp(_count, 1, rules.TierLimit()));
    Pref::SetJumpUpgradeLevel(_count);
    if (_count != before) EventJumpCountChanged::Trigger(_count);
}

void JumpProgress::AdvanceCount() {
    const JumpRules rules = Rules();
    while (rules.CanAdvance(_count, _power)) SetCount(_count + 1);
}

void JumpProgress::Refill() {
    _jumpsInFlight = 0;
    _remaining = Count();
    EventAirJumpsRemainingChanged::Trigger(_remaining);
}

float JumpProgress::SpendJump(float baseHeight) {
    _remaining = std::max(_remaining - 1, 0);
    EventAirJumpsRemainingChanged::Trigger(_remaining);
    // The height is taken before the gain, so a jump does not profit from the power it earns
    // itself. A tier opened below raises the count but not the remaining jumps, which grow at the
    // next refill.
    const float height = baseHeight * Rules().HeightFactor(_count, _power, _jumpsInFlight + 1);
    GainPower();
    PublishPower();
    AdvanceCount();
    ++_jumpsInFlight;
    return height;
}

void JumpProgress::GainPower() {
    const float boost = Time::UnscaledNow() < _doubleGainEnd ? 2 : 1;
    const float gain = boost * _tuning.jumpHeightMultAddDelta * JumpEvoLootMult::CombinedJumpPowerLootMultiplier();
    const float before = _power;
    const float after = Rules().PowerAfterGain(_count, before, gain);
    if (after == before) return;
    StorePower(after);
    if (auto* flyTargets = CollectInMapFlyTargets::Instance(); flyTargets && after > before)
        flyTargets->PlayJumpPowerAdd(after - before);
}

void JumpProgress::DoubleGainFor(float seconds) {
    // Time still running is extended: 10 seconds added to 4 left give 14. Once it has run out, the
    // count starts from now.
    if (seconds > 0) _doubleGainEnd = std::max(Time::UnscaledNow(), _doubleGainEnd) + seconds;
}

void JumpProgress::ResetPower() {
    StorePower(0);
    PublishPower();
}

void JumpProgress::ResetCount() {
    _count = 1;
    // The save holds 0 while the count in memory is 1; Load raises the 0 to 1 again.
    Pref::SetJumpUpgradeLevel(0);
    EventJumpCountChanged::Trigger(_count);
    if (InMode()) Refill();
}

void JumpProgress::StorePower(float power) {
    _power = power;
    Pref::SetJumpHeightMultAddCurrent(power);
}

void JumpProgress::PublishPower() const { EventJumpPowerCurrentChanged::Trigger(Power()); }

}  // namespace Test
