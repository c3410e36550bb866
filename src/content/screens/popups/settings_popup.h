#pragma once

#include "content/screens/map_screens.h"

namespace Screens {

/// The gear in the top right corner of `bar`, and in `layer` the popup with the three switches that it opens.
void AddSettings(SceneObject& bar, SceneObject& layer);
/// The same with the camera's two sliders.
void AddMapSettings(MapScreens& screens);

}  // namespace Screens
