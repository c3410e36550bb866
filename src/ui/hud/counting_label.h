#pragma once

#include "engine/tween/tween.h"

class Label;

/// Writes an amount in short form. When the amount changes it counts there, and its object pulses.
class CountingLabel : public Component {
public:
    struct Settings {
        Ref<Label> text;
    } settings;

    /// `force` skips the animation.
    void Show(double value, bool force);

protected:
    void OnDisable() override;

private:
    void Write(double amount);

    double _displayAmount = 0;
    Tween _amountTween;
};
