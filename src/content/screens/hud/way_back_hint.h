#pragma once

#include "content/screens/map_screens.h"

namespace Screens {

/// Points a player who is left standing on the floor to the ladder of their checkpoint, which is usually behind them.
void AddWayBackHint(MapScreens& screens);

}  // namespace Screens
