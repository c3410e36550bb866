#pragma once

#include "engine/canvas/placement.h"

class SceneObject;

/// Live counters of the three currencies, for any screen. They look best at kCounterWidth by kCounterHeight, and the
/// picture hangs 22 over the left end.
namespace Screens {

inline constexpr float kCounterWidth = 126;
inline constexpr float kCounterHeight = 38;

SceneObject& AddCoinCounter(SceneObject& parent, const Placement& place);
SceneObject& AddDiamondCounter(SceneObject& parent, const Placement& place);
SceneObject& AddCupCounter(SceneObject& parent, const Placement& place);

}  // namespace Screens
