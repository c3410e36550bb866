#pragma once

#include <optional>

#include "engine/canvas/pointer.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

/// The area in which dragging turns the camera. The finger that came down last works it.
class UIVirtualLook final : public Component, public PressHandler, public DragHandler {
public:
    struct Settings {
        float speedX = 1;  ///< Degrees a pixel.
        float speedY = 1;
        float dragTimeout = 0.1f;   ///< Seconds after which a resting finger reports zero.
        Ref<SceneObject> tutorial;  ///< A hint, shown until the first touch.
    } settings;

    /// Degrees of yaw and pitch.
    Signal<Vec2> touchZoneOutputEvent;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { StopDragging(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void StopDragging();

    std::optional<int> _pointer;
    Vec2 _lastTouchPosition{0};
    Vec2 _screenSize{0};  ///< Of the window when the last position was taken.
    float _lastDragTime = 0;
    bool _isDragging = false;
};
