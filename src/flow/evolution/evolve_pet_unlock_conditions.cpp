/*
 * Answers from the saved pet id and jump power whether the pet may evolve, and what that costs.
 * The pet gives a tier, and the table row one above it holds both the power to reach and the price
 * in cups. Nothing is kept between calls, so each answer follows the save as it stands.
 */
#include "flow/evolution/evolve_pet_unlock_conditions.h"

#include "data/data_manager.h"
#include "data/saves/key_pref.h"
#include "data/saves/pref.h"
#include "data/session_info.h"

namespace EvolvePetUnlockConditions {

namespace {

// Pet 0 is on tier 1 and so looks at row 2. Null means that the table has no such row.
const JumpPowerUpgradeData* RowToReach(const JumpPowerUpgradeSO& jump, const EvoPetSO* evo) {
    return jump.GetJumpPowerUpgradeData(SaturatingAdd(GetEvolveProgressTierForJumpPowerTable(&jump, evo), 1));
}

}  // namespace

void Deps::FillUnset() {
    const DataManager* data = DataManager::Current();
    if (!data) return;
    if (!jump) jump = data->JumpPowerUpgrade();
    if (!evo) evo = data->EvoPet();
}

std::optional<Deps> TryGetDeps() {
    Deps deps;
    deps.FillUnset();
    // The pet catalogue may still be null here; CanEvolveNext then answers no.
    return deps.jump ? std::optional(deps) : std::nullopt;
}

int GetEvolveProgressTierForJumpPowerTable(const JumpPowerUpgradeSO* /*jump*/, const EvoPetSO* evo) {
    const int tier = std::max(SaturatingAdd(Pref::IDModel_EvoPet(), 1), 1);
    const EvoPetAsset* pet = evo ? evo->GetEvoPetAssetById(Pref::IDModel_EvoPet()) : nullptr;
    // Pet 4 would be on tier 5, but with a jumpCount of 3 it stays on 3. A count of 0 or less sets
    // no cap.
    return pet && pet->jumpCount > 0 ? std::min(tier, pet->jumpCount) : tier;
}

bool HasEnoughProgressForPetEvolve(const JumpPowerUpgradeSO* jump, const EvoPetSO* evo) {
    if (!jump) return false;
    const JumpPowerUpgradeData* row = RowToReach(*jump, evo);
    // Past the end of the table there is no power left to gather; whether a next pet exists is
    // CanEvolveNext's concern.
    if (!row) return true;
    return row->jumpPowerUnlock > 0 && Pref::JumpHeightMultAddCurrent() >= static_cast<float>(row->jumpPowerUnlock);
}

bool CanEvolveNext(const EvoPetSO* evo) {
    return evo && evo->GetEvoPetAssetById(SaturatingAdd(Pref::IDModel_EvoPet(), 1));
}

bool IsReady(const Deps& deps) { return CanEvolveNext(deps.evo) && HasEnoughProgressForPetEvolve(deps.jump, deps.evo); }

int GetCupCostForEvolve(const JumpPowerUpgradeSO* jump, const EvoPetSO* evo) {
    if (!jump) return 0;
    const JumpPowerUpgradeData* row = RowToReach(*jump, evo);
    // Past the end of the table the top tier's price goes on being charged.
    if (!row) row = jump->GetJumpPowerUpgradeData(jump->MaxUpgradeTier());
    return row ? std::max(row->cupRequiredUnlock, 0) : 0;
}

bool MeetsEvolveHandTutorialGameplayConditions() {
    const std::optional<Deps> deps = TryGetDeps();
    return SessionInfo::IsInMode(GamePlayRoomMode::JumpEvolution) && deps && IsReady(*deps);
}

bool ShouldShowFirstTimeEvolveHandTutorial() {
    return Preferences::GetInt(KeyPref::KEY_FINISH_TUTORIAL_UI_EVO_HAND) != 1 &&
           MeetsEvolveHandTutorialGameplayConditions();
}

}  // namespace EvolvePetUnlockConditions
