/*
 * Turns pointer events into two signals, one for the held state and one for clicks, through
 * virtual methods that a subclass can override.
 */
#pragma once

#include "engine/canvas/pointer.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

/// An on-screen button that reports being held.
class UIVirtualButtonBool : public Component, public PressHandler {
public:
    Signal<bool> buttonStateOutputEvent;
    Signal<> buttonClickOutputEvent;

protected:
    void OnPointerDown(const PointerEvent& /*event*/) override { OutputButtonStateValue(true); }
    void OnPointerUp(const PointerEvent& /*event*/) override { OutputButtonStateValue(false); }
    void OnPointerClick(const PointerEvent& /*event*/) override { OutputButtonClickEvent(); }
    // Press and release both pass through here by default, so one override can change either.
    virtual void OutputButtonStateValue(bool pressed) { buttonStateOutputEvent.Raise(pressed); }
    virtual void OutputButtonClickEvent() { buttonClickOutputEvent.Raise(); }
};
