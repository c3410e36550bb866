#pragma once

#include "engine/scene/component.h"

/// Makes a bot see-through, and hides its name, while it stands between the camera and the player.
class FadeInFrontOfPlayer final : public Component {
public:
    struct Settings {
        Ref<SceneObject> nameTag;
    } settings;

private:
    void OnAfterFrame() override;
    bool IsInTheWay() const;

    float _opacity = 1;
};
