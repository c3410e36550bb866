#pragma once

#include "engine/canvas/pointer.h"
#include "engine/core/signal.h"
#include "engine/scene/component.h"

/// Clicks when a pointer presses and releases it. It needs a pointer target on its object or below. While held it is
/// drawn smaller, and greyed while not interactable; the object's own scale is left to animations.
class Button final : public Component, public PressHandler, public HoverHandler {
public:
    struct Settings {
        bool interactable = true;
        bool feedback = true;  ///< Off for a backdrop.
        bool silent = false;   ///< Left out of AnyClicked, for a button that makes its own sound.
    } settings;

    Signal<> clicked;
    /// Raised before `clicked` for every button that is not silent: where the game plays its click.
    static Signal<Button&>& AnyClicked();

    bool IsInteractable() const;
    void SetInteractable(bool interactable) { settings.interactable = interactable; }
    bool IsPressed() const { return _presses > 0; }
    /// As a tap would: nothing unless it is active and interactable.
    void Click();

    /// The factor by which it is drawn now.
    float FeedbackScale() const;

    bool AcceptsPress() const override { return IsInteractable(); }

private:
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void AimFeedback();

    int _presses = 0;
    bool _hovered = false;
    float _scaleFrom = 1;
    float _scaleTo = 1;
    double _scaleSince = 0;
};
