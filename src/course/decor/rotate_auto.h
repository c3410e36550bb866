#pragma once

#include "engine/scene/component.h"

/// Spins about its own axes, also while the game is paused.
class RotateAuto final : public Component {
public:
    struct Settings {
        Vec3 offset{0};  ///< Degrees a second at a speed of 1.
        float speed = 10;
    } settings;

private:
    void OnFrame() override { Object().Rotate(settings.offset * settings.speed * Time::UnscaledDelta()); }
};
