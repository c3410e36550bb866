#pragma once

#include "content/courses/kit/stage_builder.h"

// Stage kinds that shoot at a walkway. The player's health is filled on arrival.
namespace Stages {

/// How a shooter and its shots look; what is left unset is a plain red gun and ball.
struct Armament {
    Model gun;   ///< Centred, with its muzzle 1.2 m along z.
    Model shot;  ///< Centred, about 0.4 m in radius, flying along z.
    float damage = 25;
};

/// Turrets whose slow rockets follow the player for as long as they are on the walkway.
struct Turrets {
    int count = 2;
    float interval = 2;
    Armament arms;

    void Build(StageBuilder& stage) const;
};

/// Cannons that fire straight across the walkway.
struct Cannons {
    int count = 3;
    float interval = 1.8f;
    Armament arms;

    void Build(StageBuilder& stage) const;
};

/// A big guard beside the walkway. It fires single shots across it, and while the player is near it stamps and lets
/// off a stream of small ones, to be jumped. A cannon with a fire button silences it for a moment.
struct Guard {
    Model body;  ///< Standing on its origin and facing along z, about 4 m tall; a robot unless set.
    Armament arms;

    void Build(StageBuilder& stage) const;
};

}  // namespace Stages
