/*
 * Turns the movement of one finger into turns of the camera, and reports zero once that finger
 * rests or lifts. A press picks the finger and the starting position, each drag measures from the
 * position before it, and the frame check ends a drag that has gone quiet.
 */
#include "player/controls/ui_virtual_look.h"

#include "engine/graphics/screen.h"
#include "framework/helpers/helper.h"
#include "player/controls/look_settings.h"

void UIVirtualLook::OnCreate() {
    PimEx::Helper::SetAcive(settings.tutorial, true);
    LookSettings::LoadOrStoreSpeed(*this);
}

void UIVirtualLook::OnPointerDown(const PointerEvent& event) {
    PimEx::Helper::SetAcive(settings.tutorial, false);
    _pointer = event.pointerId;
    _lastTouchPosition = event.position;
    OnDrag(event);
}

void UIVirtualLook::OnDrag(const PointerEvent& event) {
    // A drag with no finger chosen counts as a press, which stores the finger before it comes back
    // here.
    if (!_pointer) return OnPointerDown(event);
    if (_pointer != event.pointerId) return;
    _isDragging = true;
    _lastDragTime = Time::Now();
    // Once the window has changed its size, the finger's place on it has other pixels, and that is no drag.
    if (std::exchange(_screenSize, Screen::Size()) != Screen::Size()) _lastTouchPosition = event.position;
    const Vec2 pixels = event.position - std::exchange(_lastTouchPosition, event.position);
    // At a speedX of 0.5, 10 pixels along x give 5 degrees; y changes its sign.
    touchZoneOutputEvent.Raise({pixels.x * settings.speedX, -pixels.y * settings.speedY});
}

void UIVirtualLook::OnFrame() {
    if (_isDragging && Time::Now() - _lastDragTime > settings.dragTimeout) StopDragging();
}

void UIVirtualLook::OnPointerUp(const PointerEvent& event) {
    if (_pointer != event.pointerId) return;
    _pointer.reset();
    StopDragging();
}

void UIVirtualLook::StopDragging() {
    _isDragging = false;
    touchZoneOutputEvent.Raise(Vec2(0));
}
