#pragma once

#include "engine/scene/component.h"

/// Fades the body on its object away as a wall or a ceiling presses the camera up to it, so that it never fills the
/// view.
class FadeNearCamera final : public Component {
    void OnAfterFrame() override;

    float _opacity = 1;
};
