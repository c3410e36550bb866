#pragma once

#include "content/screens/kit/basics.h"

/// The dressing that the start-up, home and loading screens share.
namespace Screens {

/// Fills the screen with sun rays and drifting clouds. Its colours are those of the returned image's only box.
Image& AddSky(SceneObject& canvas);
/// The game's name, 300 by 100 at scale 1.
SceneObject& AddLogo(SceneObject& parent, const Placement& place, float scale = 1);

}  // namespace Screens
