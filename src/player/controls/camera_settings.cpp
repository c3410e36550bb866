/*
 * Loads or stores the follow camera's field of view, then hands it to the touch camera and
 * switches that off.
 */
#include "player/controls/camera_settings.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/follow_camera.h"
#include "player/controls/look_settings.h"

SceneObject* CameraSettings::TouchCamera() const {
    return settings.touchCamera ? &settings.touchCamera->Object() : nullptr;
}

void CameraSettings::OnFirstFrame() {
    LookSettings::LoadOrStoreFieldOfView(*settings.virtualCamera);
    if (!settings.touchCamera) return;
    // Must follow the load above, which may have changed the value.
    settings.touchCamera->settings.fieldOfView = settings.virtualCamera->FieldOfView();
    TouchCamera()->SetActive(false);
}
