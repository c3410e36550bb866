/*
 * Copies the main camera's rotation, or just its heading when upright; without a main camera the
 * object keeps its own.
 */
#include "engine/graphics/billboard.h"

#include "engine/graphics/camera.h"

void Billboard::OnAfterFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const SceneObject& eye = camera->Object();
    Object().SetRotation(settings.upright ? Euler(0, YawOf(eye.Forward()), 0) : eye.Rotation());
}
