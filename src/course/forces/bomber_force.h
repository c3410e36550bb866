#pragma once

#include "course/forces/push_zone.h"

/// Throws the player up, and pushes them along its forward axis for a while.
class BomberForce final : public PushZone {
public:
    struct Settings {
        float velocity = 10;  ///< Upwards.
        float force = 10;
        float timeForce = 1;
    } settings;

private:
    Vec3 Push() const override { return Object().Forward() * settings.force; }
    void OnTriggerStay(Collider& other) override;
    void OnDisable() override;
    Routine ReleaseLater();
};
