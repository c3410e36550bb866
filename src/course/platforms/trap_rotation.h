#pragma once

#include "engine/scene/component.h"

/// Turns steadily about its own axes, in step with the physics.
class TrapRotation final : public Component {
public:
    struct Settings {
        float speed = 0;  ///< Degrees for each real second.
        bool rotX = false;
        bool rotY = false;
        bool rotZ = false;
    } settings;

    void SetSpeed(float speed) { settings.speed = speed; }
    void SetRot(bool x, bool y, bool z) { settings = {settings.speed, x, y, z}; }

private:
    void OnFixedStep() override;
};
