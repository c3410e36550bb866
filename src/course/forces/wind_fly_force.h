#pragma once

#include "engine/scene/component.h"

/// How fast the updraught on this object lifts the player. The hit box reads it.
class WindFlyForce final : public Component {
public:
    struct Settings {
        float verticalVelocityFly = 8.0f;
    } settings;

    float VerticalVelocityFly() const { return settings.verticalVelocityFly; }
};
