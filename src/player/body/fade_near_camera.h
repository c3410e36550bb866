#pragma once

#include "engine/scene/component.h"

/// Fades the body on its object away as a wall or a ceiling presses the camera up to it, so that it never fills the
/// view. It does so once the camera has moved in the frame, since the camera pulls in at once.
class FadeNearCamera final : public Component {
private:
    friend class FadeNearCameraSystem;

    void OnEnable() override;
    void OnDisable() override;
    void Fade();

    float _opacity = 1;
};
