#pragma once

#include <limits>
#include <optional>

class JumpPowerUpgradeSO;

/// How jump power, tiers and heights relate in the Vezo Dazuverar mode. A tier's number is also its count of jumps.
struct JumpRules {
    static constexpr int kNoPetLimit = std::numeric_limits<int>::max();

    const JumpPowerUpgradeSO* tiers = nullptr;
    int petLimit = kNoPetLimit;
    float fallbackScale = 0.1f;  ///< For a tier that the table lacks.

    /// The highest tier that the table and the pet allow.
    int TierLimit() const;
    /// The power that unlocks the tier; 0 when the table lacks it.
    float Unlock(int tier) const;
    float Scale(int tier) const;
    /// The power at which gain stops in that tier.
    std::optional<float> Cap(int tier) const;
    /// Whether that power opens the tier after this one.
    bool CanAdvance(int tier, float power) const;
    float PowerAfterGain(int tier, float power, float gain) const;
    /// The factor on the base height for the `attempt`th jump since the ground, counted from 1.
    float HeightFactor(int tier, float power, int attempt) const;
};
