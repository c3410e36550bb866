/*
 * Hangs the distance check on the parent, because the group itself starts switched off.
 */
#include "content/courses/kit/nearby_only.h"

#include "course/visibility/camera_vitual_manager.h"

SceneObject& AddNearbyOnly(SceneObject& parent, float metres) {
    SceneObject& group = parent.AddChild("Nearby").SetActive(false);
    parent.Add<CameraDistanceShow>({.distance = metres, .listShowObjects = {group}});
    return group;
}
