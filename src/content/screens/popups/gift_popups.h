#pragma once

namespace Screens {

struct MapScreens;

/// The fan club's three tiers, the starter pack with its button, and the gift that comes with play time.
void AddGiftPopups(MapScreens& screens);
/// Both offers to a falling player, and the walk-in zone's.
void AddJetpackPopups(MapScreens& screens);

}  // namespace Screens
