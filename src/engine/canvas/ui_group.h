#pragma once

#include "engine/scene/component.h"

/// Fades, disables or clips an object together with everything below it.
class UiGroup final : public Component {
public:
    struct Settings {
        float alpha = 1;
        bool interactable = true;   ///< Off: its buttons and sliders ignore presses, but still block them.
        bool blocksPointer = true;  ///< Off: pointers pass through.
        bool clip = false;          ///< Nothing shows or is hit outside the object's rectangle.
    } settings;

    float Alpha() const { return settings.alpha; }
    void SetAlpha(float alpha) { settings.alpha = alpha; }

    /// False when a group on or above the object is not interactable.
    static bool AllowsInteraction(const SceneObject& object);
};
