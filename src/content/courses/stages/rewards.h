#pragma once

#include "content/courses/kit/stage_builder.h"

// What a stage holds besides its obstacles. List these after the obstacles; a stage has one zone at most.
namespace Stages {

/// Coins spread along the route so far.
struct Coins {
    int count = 4;

    void Build(StageBuilder& stage) const;
};

/// A diamond at the end of a harder side route from the stage's first pad.
struct Diamond {
    void Build(StageBuilder& stage) const;
};

// Each of these widens the stage's last pad and stands beside the running line.

struct SkinZone {
    void Build(StageBuilder& stage) const;
};

struct WingZone {
    void Build(StageBuilder& stage) const;
};

struct PetZone {
    int id = 1;

    void Build(StageBuilder& stage) const;
};

struct JetpackZone {
    bool asksFirst = false;  ///< Opens the jetpack's popup instead of starting the advert.

    void Build(StageBuilder& stage) const;
};

/// A hoop that opens the jetpack offer, for the pad before a hard stage.
struct JetpackOffer {
    void Build(StageBuilder& stage) const;
};

}  // namespace Stages
