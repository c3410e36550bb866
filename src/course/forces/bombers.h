#pragma once

#include "engine/scene/component.h"

/// A springboard: throws the player straight up, once for each touch.
class Bombers final : public Component {
public:
    struct Settings {
        float force = 25;  ///< Metres per second.
    } settings;

private:
    void OnTriggerEnter(Collider& other) override;
};
