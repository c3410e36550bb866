#pragma once

#include "engine/tween/tween.h"

/// A plank that tips over a moment after it is told to, drops whoever is on it, and then rights itself.
class BrightBreak final : public Component {
public:
    struct Settings {
        Vec3 addRoation{0};
        float timeDelay = 0.5f;
        float duration = 0.5f;
        float timeReturn = 0.5f;
        Ease ease = Ease::InQuad;
    } settings;

    void Break();
    void ResetState();

private:
    void OnCreate() override { _rotation = Object().LocalRotation(); }

    Quat _rotation{1, 0, 0, 0};
    bool _tipping = false;
};
