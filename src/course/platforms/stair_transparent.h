#pragma once

#include "engine/scene/component.h"
#include "flow/triggers/player_trigger.h"

/// A step that fades away under the player and comes back.
class StairTransparent final : public Component, public IPlayerTriggerEnter {
public:
    struct Settings {
        float duration = 0.8f;  ///< Of each fade.
        float delay = 2;        ///< From the touch until it begins to come back.
    } settings;

    void OnPlayerEnter(Test::PlayerController& player) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ComeBack();
    /// Ends with the step solid, or gone.
    void Fade(bool in);
    void SetAlpha(float alpha);

    float _alpha = 1;
    bool _isTransparent = false;
};
