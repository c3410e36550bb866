#pragma once

#include <optional>

#include "engine/canvas/pointer.h"
#include "engine/canvas/ui_rect.h"

/// An on-screen stick, worked by the first finger that presses its rectangle. When that one lifts, the next that moves
/// on it takes over.
class Joystick final : public Component, public PressHandler, public DragHandler {
public:
    struct Settings {
        Ref<UiRect> base;       ///< A child. Half its width is a full push.
        Ref<UiRect> knob;       ///< Centred in the base.
        bool floating = false;  ///< The base jumps under a finger that lands outside it, and returns afterwards.
        float deadZone = 0.1f;
        float knobTravel = 0.6f;  ///< Of the base's radius.
    } settings;

    /// In the unit disc; zero at rest.
    Vec2 Direction() const { return _direction; }
    bool IsHeld() const { return _pointer.has_value(); }

private:
    void OnDisable() override { Release(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Release();

    std::optional<int> _pointer;
    Vec2 _direction{0};
    Vec2 _restPosition{0};
};
