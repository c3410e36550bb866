/*
 * Copies the camera's rotation once the frame's updates are done; without a main camera the object
 * keeps its last rotation.
 */
#include "course/looks/ui_look_at.h"

#include "engine/graphics/camera.h"

void UILookAt::OnAfterFrame() {
    if (const Camera* camera = Camera::Main()) Object().SetRotation(camera->Object().Rotation());
}
