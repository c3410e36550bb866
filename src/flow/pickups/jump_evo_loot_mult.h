#pragma once

/// How what the player has equipped scales loot and jump power in the jump-evolution mode. In any other mode every
/// multiplier is 1.
namespace JumpEvoLootMult {

bool AppliesInCurrentScene();

float GetEquippedShoeJumpPowerMult();
float GetEquippedEvoPetJumpPowerMult();
/// The product of those two.
float CombinedJumpPowerLootMultiplier();
/// 1 plus the bonuses of the equipped companion pets.
float GetEquippedCompanionCoinPickupMultiplier();

/// By the combined multiplier; a positive amount stays at least 1.
int ScalePickupAmount(int amount);
float ScaleCoinPickupAmount(float amount);
/// Cups and diamonds are never multiplied, only kept from being negative.
int ScaleCupPickupAmount(int amount);
int ScaleDiamondPickupAmount(int amount);

}  // namespace JumpEvoLootMult
