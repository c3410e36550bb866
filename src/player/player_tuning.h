#pragma once

#include "engine/scene/scene_object.h"

namespace Test {

/// How the character moves. Metres and seconds throughout.
struct MovementTuning {
    float moveSpeed = 2;
    float highSpeedScale = 1.5f;
    float maxSpeedScale = 3;
    float rotationSmoothTime = 0.12f;

    float gravity = -15;
    float terminalVelocity = 53;  ///< Gravity acts only below this upward speed; a fall is not capped.
    float jumpHeight = 1.2f;
    float superHightJumpScale = 5;
    float fallTimeout = 0.15f;  ///< Grace after leaving the ground.
    float velocityKnock = 3;    ///< Height of the hop after a wrong guess.

    float ladderSpeed = 2;
    float jumpHeightLadder = 1.2f;
    float ladderJumpKnockback = 6;
    float ladderKnockDecay = 20;
    float ladderGrabCooldownTime = 0.35f;

    float slideSpeed = 2;

    float windFlyForce = 2;  ///< Upward speed in a wind-force zone that gives none of its own.
    float gravityFly = -15;
    float windTimeout = 0.15f;

    float speedMoveJetPack = 2;
    float speedFlyJetPack = 2;

    float timeFallToShowJetpackGUI = 1;
    float timeFallToShowCPBack = 3;
};

/// Where the character feels for the world. Offsets are heights above its feet, except the ground's, which is a depth.
struct ProbeTuning {
    float groundedOffset = -0.14f;
    float groundedRadius = 0.28f;
    LayerMask groundLayers = 0;

    float ladderOffset = 0.14f;
    float ladderDistance = 0.1f;
    LayerMask ladderLayers = 0;

    float slideOffset = 0.14f;
    float slideDistance = 0.1f;
    LayerMask slideLayers = 0;

    float topHeadOffset = 0.14f;
    float topHeadRadius = 0.28f;
    LayerMask topHeadLayers = 0;
};

/// Jumping in the Vezo Dazuverar mode.
struct JumpEvolutionTuning {
    float jumpHeightMultAddDelta = 0;  ///< Power gained by a jump, before multipliers.
    float jumpHeightMultStackForJumpPhysicsScaleFallback = 0.1f;
    float minTimeBetweenAirJumps = 0.14f;
};

struct CameraTuning {
    float topClamp = 89;  ///< Degrees of pitch.
    float bottomClamp = -89;
    float cameraSmoothTime = 0.2f;  ///< A rate: the share of the remaining turn made in a second.
    bool lockCameraPosition = false;
};

}  // namespace Test
