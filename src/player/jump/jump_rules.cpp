/*
 * Works out from the tier table, the pet's limit and a fallback scale when a tier opens, where
 * power stops growing and how high a jump goes. It changes nothing, so callers store the results
 * themselves.
 */
#include "player/jump/jump_rules.h"

#include <algorithm>

#include "data/catalogues/jump_power_upgrade_so.h"

int JumpRules::TierLimit() const { return tiers ? std::min(std::max(tiers->MaxUpgradeTier(), 1), petLimit) : 1; }

float JumpRules::Unlock(int tier) const {
    const JumpPowerUpgradeData* row = tiers ? tiers->GetJumpPowerUpgradeData(tier) : nullptr;
    return row ? static_cast<float>(row->jumpPowerUnlock) : 0;
}

float JumpRules::Scale(int tier) const {
    const JumpPowerUpgradeData* row = tiers ? tiers->GetJumpPowerUpgradeData(tier) : nullptr;
    return row ? row->jumpHeightMultStackForJumpPhysicsScale : fallbackScale;
}

std::optional<float> JumpRules::Cap(int tier) const {
    // The first test keeps tier + 1 from overflowing. The last tier has no successor and falls
    // back to its own unlock value.
    if (tier < kNoPetLimit && Unlock(tier + 1) > 0) return Unlock(tier + 1);
    if (Unlock(tier) > 0) return Unlock(tier);
    return std::nullopt;
}

bool JumpRules::CanAdvance(int tier, float power) const {
    return tier < TierLimit() && Unlock(tier + 1) > 0 && Unlock(tier + 1) <= power;
}

float JumpRules::PowerAfterGain(int tier, float power, float gain) const {
    const std::optional<float> cap = Cap(tier);
    if (!cap) return power + gain;
    // Power already above the cap is kept, not cut.
    return power >= *cap ? power : std::min(power + gain, *cap);
}

float JumpRules::HeightFactor(int tier, float power, int attempt) const {
    if (!tiers || tier <= 0) return power * fallbackScale + 1;
    attempt = std::clamp(attempt, 1, tier);
    // The first two jumps keep the height that earned the tier after them, whatever the stored power.
    const bool isOutgrown = attempt <= 2 && attempt < tier;
    // At tier 3, with tiers 2 and 3 unlocked at 10 and 20, the first jump counts 10 and the second
    // 20; the third counts the stored power up to its cap.
    const float counted = isOutgrown ? Unlock(attempt + 1) : std::min(power, Cap(attempt).value_or(power));
    return counted * Scale(attempt) + 1;
}
