#pragma once

#include "engine/canvas/pointer.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

/// Flies the jetpack up or down for as long as it is held.
class UIVirualButonJetpack final : public Component, public PressHandler {
public:
    enum class JetpackType { Up, Down };

    struct Settings {
        JetpackType jetpackType = JetpackType::Up;
    } settings;

    /// 1 or -1 while held, and 0 on release.
    Signal<int> buttonOutputEvent;

private:
    void OnPointerDown(const PointerEvent& /*event*/) override {
        _isTouching = true;
        OnFrame();
    }
    void OnFrame() override {
        if (_isTouching) buttonOutputEvent.Raise(settings.jetpackType == JetpackType::Up ? 1 : -1);
    }
    void OnPointerUp(const PointerEvent& /*event*/) override {
        _isTouching = false;
        buttonOutputEvent.Raise(0);
    }
    void OnDisable() override { _isTouching = false; }

    bool _isTouching = false;
};
