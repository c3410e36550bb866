/*
 * Passes on the joystick's direction while it is touched, and a single zero once it is let go.
 */
#include "player/controls/ui_variable_joystick.h"

#include "engine/canvas/joystick.h"
#include "framework/helpers/helper.h"

void UIVariableJoystick::OnCreate() {
    _joystick = Object().Require<Joystick>();
    PimEx::Helper::SetAcive(settings.tutotial, true);
}

void UIVariableJoystick::OnPointerDown(const PointerEvent& /*event*/) {
    PimEx::Helper::SetAcive(settings.tutotial, false);
    _isTouching = true;
    Output();
}

void UIVariableJoystick::OnDrag(const PointerEvent& /*event*/) {
    _isTouching |= _joystick->IsHeld();
    Output();
}

void UIVariableJoystick::OnPointerUp(const PointerEvent& /*event*/) {
    // Another finger may still hold the stick, so its direction goes on.
    if (!_joystick->IsHeld()) Release();
}

void UIVariableJoystick::Output() {
    // Silent while untouched, so idle frames add nothing after the zero from Release.
    if (_isTouching) touchZoneOutputEvent.Raise(_joystick->Direction());
}

void UIVariableJoystick::Release() {
    _isTouching = false;
    touchZoneOutputEvent.Raise(Vec2(0));
}
