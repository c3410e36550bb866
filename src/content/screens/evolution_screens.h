#pragma once

namespace Screens {

struct MapScreens;

/// In the jump-evolution mode: the jump-power display, and the evolve screen with its button and hint.
void AddEvolution(MapScreens& screens);

}  // namespace Screens
