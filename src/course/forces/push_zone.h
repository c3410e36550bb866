#pragma once

#include "engine/scene/component.h"

namespace Test {
class PlayerController;
}

/// Holds one player and pushes them every step. It lets go whenever the game is not being played.
class PushZone : public Component {
protected:
    /// Metres per second.
    virtual Vec3 Push() const = 0;

    Ref<Test::PlayerController> _player;

private:
    void OnFixedStep() final;
};

/// A push that lasts from entering the trigger to leaving it.
class SteadyPushZone : public PushZone {
public:
    struct Settings {
        float force = 10;
    } settings;

private:
    void OnTriggerEnter(Collider& other) final;
    void OnTriggerExit(Collider& other) final;
    /// A hidden zone hears no exit.
    void OnDisable() final { _player = {}; }
};

/// Blows against its own forward axis.
class WindForce final : public SteadyPushZone {
    Vec3 Push() const override { return -Object().Forward() * settings.force; }
};

/// Blows towards its own right.
class WinForceNew final : public SteadyPushZone {
    Vec3 Push() const override { return Object().Right() * settings.force; }
};
