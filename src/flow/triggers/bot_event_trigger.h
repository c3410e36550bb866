#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

/// Something on the course that a bot sets off.
class BotEventTrigger final : public Component {
public:
    struct Settings {
        bool isLoop = false;  ///< Plays on every call instead of the first alone.
    } settings;

    Signal<> event;

    void PlayEvent() {
        if (_isPlay && !settings.isLoop) return;
        _isPlay = true;
        event.Raise();
    }

private:
    bool _isPlay = false;
};
