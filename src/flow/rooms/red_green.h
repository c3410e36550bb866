#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"
#include "flow/triggers/player_trigger.h"

/// A button in the floor that switches objects, for good or for a while.
class ButtonRedGreen final : public Component, public IPlayerTriggerEnter {
public:
    struct Settings {
        Ref<SceneObject> redButton;    ///< Its look while pressed.
        Ref<SceneObject> greenButton;  ///< Its look while ready.
        std::vector<Ref<SceneObject>> objsArray;
        bool onDefault = true;  ///< Whether pressing shows the objects, or hides them.
        bool autoOff = false;
        float waitTime = 5;
    } settings;

    void OnPlayerEnter(Test::PlayerController& player) override;

private:
    void OnFirstFrame() override { SetPressed(false); }
    void SetPressed(bool pressed);

    RoutineHandle _wait;
};

/// Goes from red to green once, and stays so.
class RedGreenSwitch : public Component {
public:
    struct Settings {
        Ref<SceneObject> red;
        Ref<SceneObject> green;
    } settings;

    Signal<> onSwitch;

    /// Is heard every time.
    void Switch();

private:
    virtual void EventAction() {}

    bool _canSwitch = true;
};
