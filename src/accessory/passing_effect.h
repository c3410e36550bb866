#pragma once

class SceneObject;
class Template;

namespace AccessorySystem {

/// Plays an effect where that object stands, on its layer but not attached to it. The effect is destroyed when its
/// last particle has died, or after `fallbackSeconds` if it has none. An empty template plays nothing.
void PlayPassingEffect(const Template& effect, const SceneObject& at, float fallbackSeconds);

}  // namespace AccessorySystem
