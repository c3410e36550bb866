#pragma once

#include "content/screens/map_screens.h"

namespace Screens {

/// In the guess mode: the hearts, and the offer to refill them.
void AddGuessHearts(MapScreens& screens);
/// In the worm's map: the marker that points at it.
void AddWormIndicator(MapScreens& screens);

}  // namespace Screens
