/*
 * Works out how much the equipped gear raises loot. Each multiplier is 1, and so changes nothing,
 * outside the JumpEvolution mode or when no matching catalogue entry is found.
 */
#include "flow/pickups/jump_evo_loot_mult.h"

#include <algorithm>

#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "data/session_info.h"

namespace JumpEvoLootMult {
namespace {

// A multiplier of 0 or less in the data counts as 1, so that it cannot wipe out or reverse a
// reward.
float PositiveOrOne(float multiplier) { return multiplier > 0 ? multiplier : 1; }

}  // namespace

bool AppliesInCurrentScene() { return SessionInfo::IsInMode(GamePlayRoomMode::JumpEvolution); }

float GetEquippedShoeJumpPowerMult() {
    const ShoeSO* shoes = AppliesInCurrentScene() ? DataManager::Instance().Shoe() : nullptr;
    const ShoeData* shoe = shoes ? shoes->TryGetShoeData(Pref::IDModel_JumpEvoLegs()) : nullptr;
    return shoe ? PositiveOrOne(shoe->jumpPowerMult) : 1;
}

float GetEquippedEvoPetJumpPowerMult() {
    const EvoPetSO* pets = AppliesInCurrentScene() ? DataManager::Instance().EvoPet() : nullptr;
    const EvoPetAsset* pet = pets ? pets->TryGetEvoPetAsset(Pref::IDModel_EvoPet()) : nullptr;
    return pet ? PositiveOrOne(pet->jumpPowerMult) : 1;
}

float CombinedJumpPowerLootMultiplier() { return GetEquippedShoeJumpPowerMult() * GetEquippedEvoPetJumpPowerMult(); }

float GetEquippedCompanionCoinPickupMultiplier() {
    if (!AppliesInCurrentScene()) return 1;
    // The bonus is a share on top: 0.25 gives 1.25.
    return PositiveOrOne(static_cast<float>(1 + DataManager::Instance().OwnedPets().EquippedGoldBonus()));
}

int ScalePickupAmount(int amount) {
    if (amount <= 0 || !AppliesInCurrentScene()) return amount;
    // A shoe of 1.2 and a pet of 1.5 turn 5 into 9. The lower bound keeps a small multiplier from
    // rounding a real pickup down to nothing.
    return std::max(1, RoundToInt(CombinedJumpPowerLootMultiplier() * static_cast<float>(amount)));
}

float ScaleCoinPickupAmount(float amount) {
    return amount <= 0 ? amount : amount * GetEquippedCompanionCoinPickupMultiplier();
}

// Cups and diamonds take no multiplier; only negative amounts are cut to 0.
int ScaleCupPickupAmount(int amount) { return std::max(0, amount); }
int ScaleDiamondPickupAmount(int amount) { return std::max(0, amount); }

}  // namespace JumpEvoLootMult
