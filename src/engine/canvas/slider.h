#pragma once

#include "engine/canvas/pointer.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

class Image;

/// A value in 0..1, set by pressing or dragging along its rectangle from left to right.
class Slider final : public Component, public PressHandler, public DragHandler {
public:
    struct Settings {
        float value = 0;
        Ref<Image> fill;
        Ref<SceneObject> handle;  ///< A child, moved along x.
    } settings;

    Signal<float> valueChanged;

    float Value() const { return settings.value; }
    /// Raises `valueChanged` when the value is new.
    void SetValue(float value);

    bool AcceptsPress() const override;

private:
    void OnEnable() override { Show(); }
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void Show() const;
};
