#pragma once

#include "engine/scene/component.h"

/// Holds a popup's no-thanks button back for a moment, and can stop the game while the popup is open.
class PopupGUINew final : public Component {
public:
    struct Settings {
        Ref<SceneObject> btnNoThanks;
        float time = 1.5f;  ///< Real seconds.
        bool pauseGame = false;
    } settings;

    /// Declines the revive or the way back, whichever the session has open; it closes no other popup.
    void BtnNoThanks();

private:
    void OnEnable() override;
    void OnDisable() override;
    Routine ShowNoThanks();
    void OnSkip();
    void OnRevive();

    RoutineHandle _delay;
};
