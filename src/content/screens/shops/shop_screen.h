#pragma once

namespace Screens {

struct MapScreens;

/// The shop button, the shop with its four tabs, and the wardrobe that can take its place.
void AddShop(MapScreens& screens);

}  // namespace Screens
