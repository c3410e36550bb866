/*
 * Turns the drag of one finger into a direction within the unit disc. OnPointerDown claims the
 * finger and passes the same event to OnDrag, so the direction is set from the first touch.
 * Lifting and disabling both end in Release, which frees the finger and puts base and knob back.
 */
#include "engine/canvas/joystick.h"

void Joystick::OnPointerDown(const PointerEvent& event) {
    if (_pointer) return;
    _pointer = event.pointerId;
    UiRect& base = *settings.base;
    // Saved before the base may jump, for Release to restore.
    _restPosition = base.AnchoredPosition();
    const Vec2 offset = base.ScreenToLocal(event.position) - base.LocalRect().Center();
    if (settings.floating && glm::length(offset) > base.Width() / 2) base.SetAnchoredPosition(_restPosition + offset);
    OnDrag(event);
}

void Joystick::OnPointerUp(const PointerEvent& event) {
    if (_pointer == event.pointerId) Release();
}

void Joystick::OnDrag(const PointerEvent& event) {
    // Another finger that came down on it while it was held takes it over once it is free.
    if (!_pointer) return OnPointerDown(event);
    if (_pointer != event.pointerId) return;
    const UiRect& base = *settings.base;
    const float radius = base.Width() / 2;
    Vec2 push = (base.ScreenToLocal(event.position) - base.LocalRect().Center()) / radius;
    if (LengthSquared(push) > 1) push = Normalized(push);
    // With a base 200 wide, a finger 150 to the right gives 1.5, cut to 1, and the knob moves 60
    // at a travel of 0.6. At 5 to the right the push of 0.05 is in the default dead zone: the
    // direction is zero, yet the knob still moves 3.
    _direction = glm::length(push) > settings.deadZone ? push : Vec2(0);
    if (settings.knob) settings.knob->SetAnchoredPosition(push * radius * settings.knobTravel);
}

void Joystick::Release() {
    // Disabling a stick that was never held also comes here, when the rest position is still its
    // initial zero and would misplace the base.
    if (!_pointer) return;
    _pointer.reset();
    _direction = Vec2(0);
    if (settings.base) settings.base->SetAnchoredPosition(_restPosition);
    if (settings.knob) settings.knob->SetAnchoredPosition(Vec2(0));
}
