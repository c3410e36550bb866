#pragma once

#include "content/screens/map_screens.h"

namespace Screens {

/// The bag of companion pets, and its tile.
void AddPetBag(MapScreens& screens);

// In the jump-evolution mode only.

/// What an egg stand opens: its popup, the opening and the reveal.
void AddEggScreens(MapScreens& screens);
/// The shoe shop and its tile.
void AddShoeShop(MapScreens& screens);
void AddStairPopup(MapScreens& screens);

}  // namespace Screens
