#pragma once

namespace Screens {

struct MapScreens;

/// The icons that fly to the display's counters. A mode that shows jump power sets
/// `screens.effects.Require<CollectInMapFlyTargets>().settings.jumpPower.counter`.
void AddRewardFlyIn(MapScreens& screens);
void AddCupPopup(MapScreens& screens);

}  // namespace Screens
