#pragma once

#include <optional>

class EvoPetSO;
class JumpPowerUpgradeSO;

/// When the saved pet may evolve into the next one, and at what price. A missing catalogue is a null pointer.
namespace EvolvePetUnlockConditions {

struct Deps {
    const JumpPowerUpgradeSO* jump = nullptr;
    const EvoPetSO* evo = nullptr;

    /// Takes from the data manager what is still unset.
    void FillUnset();
};

/// Empty without a data manager or a tier table.
std::optional<Deps> TryGetDeps();

/// The tier that the present pet has to fill with power.
int GetEvolveProgressTierForJumpPowerTable(const JumpPowerUpgradeSO* jump, const EvoPetSO* evo);
bool HasEnoughProgressForPetEvolve(const JumpPowerUpgradeSO* jump, const EvoPetSO* evo);
bool CanEvolveNext(const EvoPetSO* evo);
/// Both of those.
bool IsReady(const Deps& deps);
int GetCupCostForEvolve(const JumpPowerUpgradeSO* jump, const EvoPetSO* evo);

bool MeetsEvolveHandTutorialGameplayConditions();
bool ShouldShowFirstTimeEvolveHandTutorial();

}  // namespace EvolvePetUnlockConditions
