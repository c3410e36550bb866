#pragma once

#include "engine/scene/component.h"

/// Makes a bot or a machine see-through while it is between the camera and the player, and shows its name only while it
/// is the farther of the two.
class FadeInFrontOfPlayer final : public Component {
public:
    struct Settings {
        Ref<SceneObject> nameTag;
        Vec3 middle{0, 1.3f, 0};   ///< Of what may cover the player: a bot's head.
        float coverRadius = 1.5f;  ///< It does so within this many metres of the line of sight.
    } settings;

private:
    enum class Standing { Beyond, Nearer, InTheWay };

    void OnAfterFrame() override;
    Standing FindStanding() const;

    float _opacity = 1;
};
