#pragma once

#include "engine/scene/component.h"

class Image;
class UICanvasControllerInput;

/// The jump button for air jumps: each click is one jump, followed by a visible wait.
class ButtonActionCooldownDisplay final : public Component {
public:
    struct Settings {
        Ref<Image> cooldownFill;
        Ref<UICanvasControllerInput> canvasInput;
    } settings;

    void OnClick();

private:
    void OnEnable() override { EndCooldown(); }
    void OnDisable() override;
    Routine PulseJump();
    Routine Cooldown(float duration);
    void EndCooldown();
    void ShowFill(float fill) const;

    bool _canClick = true;
    RoutineHandle _cooldownRoutine;
};
