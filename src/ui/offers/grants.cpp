/*
 * Pays rewards into the saves, and has currency shown flying to its target.
 */
#include "ui/offers/grants.h"

#include "data/saves/pref.h"
#include "flow/pickups/collect_in_map_fly_targets.h"

namespace Grants {

void Currency(CollectInMapType type, float amount) {
    // Written as a negation so that NaN is turned away along with zero and negative amounts.
    if (!(amount > 0)) return;
    switch (type) {
        case CollectInMapType::Coin:
            Pref::AddGameCoin(amount);
            break;
        case CollectInMapType::Diamond:
            // Diamonds and cups are whole, so 2.9 adds 2; coins keep their fraction.
            Pref::AddGameDiamond(FloorToInt(amount));
            break;
        case CollectInMapType::Cup:
            Pref::AddEvoCupCount(FloorToInt(amount));
            break;
    }
    CollectInMapFlyTargets::Show(type, amount);
}

void FreeUsesOfEachBooster(int uses) {
    Pref::AddBoosterJetpackFreeUses(uses);
    Pref::AddBoosterShieldFreeUses(uses);
    Pref::AddBoosterEvoJumpPowerDoubleFreeUses(uses);
}

}  // namespace Grants
