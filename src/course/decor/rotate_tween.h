#pragma once

#include "engine/tween/tween.h"

/// A pendulum about its own forward axis.
class RotateTween final : public Component {
public:
    struct Settings {
        float angle = 30;    ///< To either side.
        float duration = 1;  ///< From one side to the other.
        Ease ease = Ease::Linear;
    } settings;

    /// Starts the swing afresh.
    void Rotation();

private:
    void OnCreate() override { _baseEuler = Object().LocalEuler(); }
    void OnEnable() override { Rotation(); }
    void OnDisable() override { _tween.Kill(); }
    void SetRoll(float degrees);

    Vec3 _baseEuler{0};
    Tween _tween;
};
