#pragma once

#include "data/counter_events.h"
#include "engine/scene/component.h"

/// The base of what shows the player's jump power or jump count: hears of both while it is enabled.
class JumpProgressWatcher : public Component,
                            public TovEventListener<EventJumpPowerCurrentChanged>,
                            public TovEventListener<EventJumpCountChanged> {
protected:
    /// An override calls these too.
    void OnEnable() override {
        EventStartListening<EventJumpPowerCurrentChanged>(*this);
        EventStartListening<EventJumpCountChanged>(*this);
    }
    void OnDisable() override {
        EventStopListening<EventJumpPowerCurrentChanged>(*this);
        EventStopListening<EventJumpCountChanged>(*this);
    }
    /// Within reach so that a watcher that hears of other events too can bring these in beside its own.
    void OnEvent(const EventJumpPowerCurrentChanged& /*event*/) final { OnJumpProgress(); }
    void OnEvent(const EventJumpCountChanged& /*event*/) final { OnJumpProgress(); }

private:
    virtual void OnJumpProgress() = 0;
};
