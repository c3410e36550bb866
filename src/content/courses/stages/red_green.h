#pragma once

#include "content/courses/kit/stage_builder.h"

class RedGreenSwitch;

// Stage kinds whose way on appears at the press of a button.
namespace Stages {

/// A green button that lays a bridge over a gap too wide to jump, and stays red for as long as the bridge is there.
struct ButtonBridge {
    float length = 9;
    float seconds = 5;  ///< 0 for good.

    void Build(StageBuilder& stage) const;
};

/// A deck with red switches. Each turns green for good and brings one of the stepping stones that lead on.
struct SwitchSteps {
    int count = 3;  ///< Up to 4.
    bool botsHelp = true;
    float rise = 0.2f;  ///< Up to 0.3.

    void Build(StageBuilder& stage) const;
};

/// Leaves a ghost where the platform is to appear, and hides the platform itself.
Platform AddAbsent(StageBuilder& stage, const Slot& slot);
/// A red switch in the floor, on an object with a trigger collider. Nothing works it yet.
RedGreenSwitch& AddRedGreenSwitch(StageBuilder& stage, Vec3 at);

}  // namespace Stages
