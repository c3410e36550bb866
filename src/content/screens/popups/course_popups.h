#pragma once

#include "content/screens/map_screens.h"

namespace Screens {

/// What the course opens: at a checkpoint, after a fall, after each kind of death, and at the finish.
void AddCoursePopups(MapScreens& screens);

}  // namespace Screens
