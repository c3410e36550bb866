#pragma once

#include "data/catalogues/catalogue.h"

/// One jump tier: tier n allows n jumps before landing.
struct JumpPowerUpgradeData {
    int jumpCount = 0;                                 ///< The tier, which is its place in the list plus 1.
    float jumpHeightMultStackForJumpPhysicsScale = 0;  ///< Jump heights added by each unit of jump power.
    int jumpPowerUnlock = 0;
    int cupRequiredUnlock = 0;
};

class JumpPowerUpgradeSO
    : public Catalogue<JumpPowerUpgradeData, int, &JumpPowerUpgradeData::jumpCount, RepeatedKey::StopIndexing> {
public:
    static constexpr const char* kResource = "JumpPowerUpgradeSO";
    using Catalogue::Catalogue;

    /// By the index, else by place in the list; null when there is no such tier.
    const JumpPowerUpgradeData* GetJumpPowerUpgradeData(int jumpCount) const {
        if (const JumpPowerUpgradeData* indexed = Find(jumpCount)) return indexed;
        return jumpCount >= 1 && jumpCount <= Count() ? &Entries()[static_cast<std::size_t>(jumpCount - 1)] : nullptr;
    }
    int MaxUpgradeTier() const { return IndexedCount() > 0 ? IndexedCount() : Count(); }
    int GetMaxJumpCount() const { return MaxUpgradeTier(); }
};
