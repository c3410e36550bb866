#pragma once

#include "engine/scene/component.h"
#include "player/player_input_manager.h"

/// Where the on-screen controls hand their values to the player.
class UICanvasControllerInput final : public Component {
public:
    struct Settings {
        Ref<Test::PlayerInputManager> inputs;
    } settings;

    // The controls let go as the scene ends, when the player may be gone already.

    void VirtualMoveInput(Vec2 direction) {
        if (settings.inputs) settings.inputs->OnMove(direction);
    }
    void VirtualLookInput(Vec2 degrees) {
        if (settings.inputs) settings.inputs->OnLook(degrees);
    }
    void VirtualJumpInput(bool pressed) {
        if (settings.inputs) settings.inputs->OnJump(pressed);
    }
    void VirtualJetPackInput(int direction) {
        if (settings.inputs) settings.inputs->OnJetpack(direction);
    }
};
