#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

/// Tells the scene that the player entered or left the collider on this object.
class BoxEventTrigger final : public Component {
public:
    struct Settings {
        bool isOnce = false;  ///< Plays on the first entry only, and never ends.
        bool canInteract = true;
    } settings;

    Signal<> event;
    Signal<> eventEnd;

    void PlayEvent();
    void ExitTrgger();
    void ResetPlay() { _isPlay = false; }
    void SetInteract(bool canInteract) { settings.canInteract = canInteract; }

private:
    bool _isPlay = false;
};
