#pragma once

#include <memory>

#include "engine/animation/animation_set.h"

namespace Models {

enum class Gait { TwoLegs, FourLegs };

/// Everything a runner can do: a state for each PlayerAnimState (four jumps by "JumpVariant"), then "Wave" and
/// "Cheer". It raises "PlayFootStep", "PlayLadder" and "PlayJump".
///
/// It moves whichever of these bones a figure has, each built upright with its limb hanging straight down:
/// "Root" (on the ground), "Center" (what a flip turns about), "Hips", "Spine", "Head", "Eyes", "LeftEar", "RightEar",
/// "Spinner", "LeftArm", "RightArm", "LeftLeg", "RightLeg", "Scarf", "ScarfTip" and "Tail". On four legs the arms are
/// the forelegs.
std::shared_ptr<const AnimationSet> RunnerAnimations(Gait gait = Gait::TwoLegs);

}  // namespace Models
