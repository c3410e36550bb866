#pragma once

#include "content/screens/map_screens.h"

namespace Screens {

/// In the guess mode: the hearts, the offer to refill them, and a reminder if the sound is off.
void AddGuessHearts(MapScreens& screens);
/// In the worm's map: the marker that points at it.
void AddWormIndicator(MapScreens& screens);

}  // namespace Screens
