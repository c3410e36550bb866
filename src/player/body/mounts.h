#pragma once

#include "engine/scene/scene_object.h"

/// The places on a body where things are worn.
namespace Mounts {

/// The first descendant named "Point_Spine_Back", else the first named "Point_Wing", else null.
SceneObject* FindWingMount(const SceneObject& body);
/// An instance that sits exactly on the mount, at the template's own scale.
SceneObject& Attach(const Template& item, SceneObject& mount);
/// Destroys the instance, if there is one, and forgets it.
void Remove(Ref<SceneObject>& instance);

}  // namespace Mounts
