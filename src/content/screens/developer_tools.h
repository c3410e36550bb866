#pragma once

class SceneObject;

namespace Screens {

/// Adds a map's developer overlay, which the remote configuration switches on, and with `--developer` the cheat keys.
void AddCheats(SceneObject& root);
/// With `--developer`, adds the frame-rate readout and the capture key for the rest of the run.
void AddDeveloperReadouts(SceneObject& root);
/// With `--developer`, the object pool's keys: Q, W and E spawn, R returns everything and T destroys it. They share
/// keys with the cheats, so they go where there are none.
void AddPoolTestKeys(SceneObject& root);

}  // namespace Screens
