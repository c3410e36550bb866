#pragma once

class SceneObject;

namespace QorExtension::UI::Animation::AnimHelper {

/// Fades the texts and images on an object, in game time unless asked for real time, unless its name contains
/// "non_fade".
void Fade(SceneObject& object, float originalAlpha, float targetAlpha, float time, bool inRealTime = false);
/// Ends the object's tweens, then fades it and its direct children.
void FadeAll(SceneObject& object, float originalAlpha, float targetAlpha, float time, bool inRealTime = false);

}  // namespace QorExtension::UI::Animation::AnimHelper
