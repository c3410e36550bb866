#pragma once

#include "content/courses/stages/shooters.h"

// The stage kinds of the picnic.
namespace Picnic {

/// Stepping stones with a red slice swinging through each gap.
struct SliceSwings {
    int count = 2;
    float seconds = 1.8f;  ///< From one side to the other.
    float rise = 0;

    void Build(StageBuilder& stage) const;
};

/// Pies with a melon on each, which swells and then bursts over the whole pie. The stones between them are safe.
struct BlastZones {
    int count = 2;
    float rest = 2.2f;  ///< Seconds between one burst and the next warning.

    void Build(StageBuilder& stage) const;
};

/// Red ants that march round a heap of sugar, in a ring that must be crossed twice.
struct AntRing {
    int ants = 4;
    float speed = 32;  ///< Degrees a second.

    void Build(StageBuilder& stage) const;
};

/// A bottle cap that pops the player over a wide gap.
struct FizzLauncher {
    float gap = 7;

    void Build(StageBuilder& stage) const;
};

/// For Pendulums.
Model SliceWeight();
/// Melons that spit their seeds.
Stages::Armament SeedSpitter();
/// For a Guard.
Model MelonKing();

}  // namespace Picnic
