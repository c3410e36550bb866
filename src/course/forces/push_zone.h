#pragma once

#include "engine/scene/component.h"

namespace Test {
class PlayerController;
}

/// Holds one player and pushes them every step. It lets go whenever the game is not being played, and when the player
/// is put back at a checkpoint, where no push that began on the course may follow them.
class PushZone : public Component {
protected:
    /// Metres per second.
    virtual Vec3 Push() const = 0;

    void Hold(Test::PlayerController& player);
    void LetGo();
    bool IsHolding() const { return static_cast<bool>(_player); }

private:
    void OnFixedStep() final;

    Ref<Test::PlayerController> _player;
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
    void OnDisable() final { LetGo(); }
};

/// Blows against its own forward axis.
class WindForce final : public SteadyPushZone {
    Vec3 Push() const override { return -Object().Forward() * settings.force; }
};

/// Blows towards its own right.
class WinForceNew final : public SteadyPushZone {
    Vec3 Push() const override { return Object().Right() * settings.force; }
};
