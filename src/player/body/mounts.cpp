/*
 * Finds where a wing is worn, hangs instances of templates on a mount and takes them off again.
 */
#include "player/body/mounts.h"

namespace Mounts {

SceneObject* FindWingMount(const SceneObject& body) {
    SceneObject* back = body.FindDescendant("Point_Spine_Back");
    return back ? back : body.FindDescendant("Point_Wing");
}

SceneObject& Attach(const Template& item, SceneObject& mount) {
    return Instantiate(item, &mount, [](SceneObject& made) { made.SetLocalPosition(Vec3(0)).SetLocalEuler(Vec3(0)); });
}

// The caller's reference is cleared as well, so a second call finds nothing to destroy.
void Remove(Ref<SceneObject>& instance) {
    if (instance) instance->SetActive(false).Destroy();
    instance = nullptr;
}

}  // namespace Mounts
