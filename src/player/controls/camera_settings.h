#pragma once

#include "framework/singletons/scene_singleton.h"

class Camera;
class FollowCamera;

/// Gives the scene's cameras the saved field of view.
class CameraSettings final : public PimEx::SceneSingleton<CameraSettings> {
public:
    struct Settings {
        Ref<FollowCamera> virtualCamera;
        Ref<Camera> touchCamera;  ///< A second camera, if the scene has one; it starts switched off.
    } settings;

    SceneObject* TouchCamera() const;

private:
    void OnFirstFrame() override;
};
