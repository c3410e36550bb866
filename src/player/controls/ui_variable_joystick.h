#pragma once

#include "engine/canvas/pointer.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

class Joystick;

/// Reports the direction of the Joystick that comes before it on the same object.
class UIVariableJoystick final : public Component, public PressHandler, public DragHandler {
public:
    struct Settings {
        Ref<SceneObject> tutotial;  ///< A hint, shown until the first touch.
    } settings;

    Signal<Vec2> touchZoneOutputEvent;

private:
    void OnCreate() override;
    void OnFrame() override { Output(); }
    void OnDisable() override { Release(); }
    void OnPointerDown(const PointerEvent& event) override;
    /// Saves the frame that waiting for OnFrame would cost. A finger that takes the stick over touches it from then on.
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void Output();
    void Release();

    Ref<Joystick> _joystick;
    bool _isTouching = false;
};
