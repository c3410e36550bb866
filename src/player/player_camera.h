#pragma once

#include "engine/core/math.h"

namespace Test {

class PlayerController;

/// Turns the object that the follow camera looks through.
class PlayerCamera {
public:
    explicit PlayerCamera(PlayerController& player) : _player(player) {}

    /// Applies the saved field of view and records the starting pose.
    void SetUp();
    /// By degrees of yaw and pitch.
    void Turn(Vec2 look);
    /// Looks the way the map began, at once.
    void ResetHeading();
    /// The heading that "forward" means to the player.
    float MainCameraYaw() const;

    /// Smaller squared lengths of look input turn nothing.
    static constexpr float kLookThreshold = 0.01f;

private:
    Quat WantedRotation() const { return Euler(_pitch + _angleOverride, _yaw, 0); }

    PlayerController& _player;
    float _yaw = 0;
    float _pitch = 0;
    float _angleOverride = 0;  ///< The target's pitch as the scene placed it.
};

}  // namespace Test
