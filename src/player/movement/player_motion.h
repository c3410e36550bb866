#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

class MovingPlatform;

namespace Test {

/// The character's movement as it stands, shared by the probes, the locomotion and the states.
struct PlayerMotion {
    float verticalVelocity = 0;
    float verticalVelocityFly = 0;  ///< Takes its place in the wind.
    Vec3 ladderKnockVelocity{0};
    Ref<MovingPlatform> platform;

    bool isGrounded = false;
    bool isLadder = false;
    bool isTopHead = false;

    bool canJump = false;  ///< Outlasts walking off an edge, so a late jump is still granted.
    bool jumpBreak = false;
    bool isHighJump = false;
    bool isSuperHighJump = false;
    bool isMaxSpeed = false;

    float fallTimeoutDelta = 0;
    float windTimeoutDelta = 0;  ///< A flag, not a countdown: above 0, gravity acts in the wind.
    float ladderGrabCooldown = 0;
    float airJumpCooldown = 0;
    float timeFallDelta = 0;
    bool canShowCheckPointBack = false;
};

}  // namespace Test
