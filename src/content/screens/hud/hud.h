#pragma once

#include "content/screens/map_screens.h"

namespace Screens {

/// The heads-up display: counters, progress, play time, health, boosters, the way home and the free columns.
void AddHud(MapScreens& screens);

}  // namespace Screens
