#pragma once

#include "engine/tween/tween.h"
#include "flow/triggers/player_trigger.h"

/// A giant key that sinks under the player, with the sound of their keyboard.
class KeyboardKey final : public Component, public IPlayerTriggerEnter, public IPlayerTriggerExit {
public:
    static constexpr Vec3 kUsualPress{0, -1.1f, 0};

    struct Settings {
        Ref<SceneObject> model;  ///< The cap. A key without one switches itself off.
        bool useCustomPressOffset = false;
        Vec3 pressLocalOffset = kUsualPress;
        float pressDuration = 0.2f;
        float releaseDuration = 0.25f;
        Ease pressEase = Ease::OutQuad;
        Ease releaseEase = Ease::OutBack;
    } settings;

    /// Null stands for the key's first child.
    void BindModelTransform(SceneObject* model);
    void OnPlayerEnter(Test::PlayerController& player) override;
    void OnPlayerExit(Test::PlayerController& player) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void MoveCap(Vec3 offset, float seconds, Ease ease);

    Vec3 _restLocalPos{0};
    Tween _moveTween;
    bool _isPressed = false;
};
