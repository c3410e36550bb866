#pragma once

#include "content/courses/kit/stage_builder.h"

// Stage kinds that lift, throw or push the player. Forces are metres a second; the player runs at 5.5.
namespace Stages {

/// A fan whose updraught carries the player up a wall.
struct WindLift {
    float height = 5;

    void Build(StageBuilder& stage) const;
};

/// Springboards, each up to a higher deck.
struct Springs {
    int count = 1;
    float height = 4;  ///< Of each.

    void Build(StageBuilder& stage) const;
};

/// A pad that hurls the player over a gap far too wide to jump.
struct Launcher {
    float gap = 7;
    Model pad;  ///< Standing on its origin, 1.1 m in radius; arrows unless set.

    void Build(StageBuilder& stage) const;
};

/// A belt that runs against the player.
struct Conveyor {
    float length = 8;
    float force = 2.5f;

    void Build(StageBuilder& stage) const;
};

/// Fans that blow across walkways, from each side in turn.
struct Crosswind {
    int count = 2;
    float force = 2.2f;

    void Build(StageBuilder& stage) const;
};

/// Coming down from a throw is no fall, so it must not bring the jetpack offer.
void HoldBackJetpackOffer(StageBuilder& stage, Vec3 from, Vec3 to);
/// How far above its height an updraught goes on lifting: the level at which to steer out of it.
inline constexpr float kUpdraughtOvershoot = 0.6f;
/// An unseen shaft of rising air. Gives the object in the middle of the part that lifts.
SceneObject& AddUpdraught(StageBuilder& stage, Vec3 foot, float width, float height);
/// The upward speed that throws the player that high.
float LaunchSpeedFor(float height);

}  // namespace Stages
