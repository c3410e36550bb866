#pragma once

#include "content/models/runner/runner_animations.h"
#include "engine/graphics/model/model.h"
#include "engine/scene/scene_object.h"

namespace Models {

/// Makes a figure with the bones of RunnerAnimations into a body that the player or a bot can wear: it gets an
/// animator, an AnimState, a ModelManager, sound events, shields, and a jetpack on its "Point_Spine_Back".
void MakeRunner(SceneObject& figure, Gait gait = Gait::TwoLegs);

/// Two rockets side by side, 0.7 m tall, whose harness is at the origin and faces +z.
Model Jetpack();

}  // namespace Models
