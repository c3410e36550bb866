#pragma once

#include "engine/core/math.h"

namespace Test {

class PlayerController;
struct MovementTuning;
struct PlayerMotion;

/// Moves the character by one fixed step, in each of the ways that the states ask for.
class Locomotion {
public:
    explicit Locomotion(PlayerController& player) : _player(player) {}

    void JumpAndGravity();
    void Walk();
    void Climb();
    void FlyInWind();
    void FlyJetpack();

    /// Sets the vertical velocity that rises that many metres.
    void Hop(float height);
    void LeavePlatform();

private:
    const MovementTuning& Tuning() const;
    PlayerMotion& Motion() const;

    bool TryJump();
    void JumpOffLadder();
    bool TryJumpUp();
    float BaseJumpHeight() const;

    bool HasMoveInput() const;
    float SpeedScale() const;
    /// Turns the model toward the move input, and gives the unit direction of travel; zero without input.
    Vec3 Steer();
    Vec3 RidePlatform();
    void MoveWithLadderPush(Vec3 velocity);
    void AnimateWalk();

    PlayerController& _player;
    float _rotationVelocity = 0;
};

}  // namespace Test
