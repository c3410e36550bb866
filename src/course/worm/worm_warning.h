#pragma once

#include "engine/graphics/paint/sprite.h"
#include "engine/scene/component.h"
#include "flow/triggers/player_trigger.h"

/// A zone within which the display points at a worm.
class WormWarning final : public Component, public IPlayerTriggerEnter, public IPlayerTriggerExit {
public:
    struct Settings {
        Ref<SceneObject> boss;
        Sprite bossIcon;
    } settings;

    void OnPlayerEnter(Test::PlayerController& player) override;
    void OnPlayerExit(Test::PlayerController& player) override;
};

/// Marks a shelter from the worm. Its tag is what protects.
class BoxShield final : public Component {};
