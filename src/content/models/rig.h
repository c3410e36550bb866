#pragma once

#include <functional>
#include <string_view>

#include "content/models/palette.h"
#include "engine/animation/animation_set.h"
#include "engine/graphics/model/model_builder.h"
#include "engine/scene/scene_object.h"

/// What figures of rigid parts are put together with.
namespace Models {

using Sculpt = std::function<void(ModelBuilder&)>;

/// Shows those parts on the object.
SceneObject& Show(SceneObject& object, const Sculpt& sculpt);
/// A child that turns about `at` and carries those parts.
SceneObject& AddBone(SceneObject& parent, std::string name, Vec3 at, const Sculpt& sculpt);

/// The bones "Left" and "Right" + `name`. `at` and the parts are the right one's; the left is its mirror image.
void AddBonePair(SceneObject& parent, const std::string& name, Vec3 at, const Sculpt& sculpt);

/// Plays one clip for ever on the named bones below the object, in step with no other copy.
void Loop(SceneObject& object, std::vector<std::string> bones, float seconds, std::function<void(Pose, float)> sample);

/// What a recipe builds, as one model that does not move.
Model Still(const Recipe& recipe);
/// Puts a figure that has no running animator into one moment of a state.
void Strike(SceneObject& figure, const AnimationSet& set, std::string_view state, float phase);

/// Two glossy eyes that look along z; `at` is the right one.
void Eyes(ModelBuilder& m, Vec3 at, float radius);
/// Two rosy cheeks; `at` is the right one.
void Cheeks(ModelBuilder& m, Vec3 at, float radius);

}  // namespace Models
