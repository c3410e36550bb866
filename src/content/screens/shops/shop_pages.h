#pragma once

#include "content/screens/kit/places.h"

class GuiManager;
class SceneObject;

/// The pages of the shop. Each fills an object that covers the shop's panel, and leaves the top left to the tabs.
namespace Screens::ShopPages {

/// Below the tabs, from side to side.
inline constexpr Placement kWholeWidth = Kit::Fill(24, 118, 24, 28);

void Skins(SceneObject& page);
void Wings(SceneObject& page);
void Keyboards(SceneObject& page, GuiManager& gui);
void Packs(SceneObject& page, GuiManager& gui);

}  // namespace Screens::ShopPages
