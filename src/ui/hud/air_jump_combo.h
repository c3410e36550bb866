#pragma once

#include "data/counter_events.h"
#include "engine/scene/component.h"

class ComboEffect;

/// Counts the jumps of one flight and flashes the count from the second jump on, so that chaining jumps feels earned.
class AirJumpCombo final : public Component, public TovEventListener<EventAirJumpsRemainingChanged> {
public:
    struct Settings {
        Ref<ComboEffect> combo;
        int showFrom = 2;  ///< A single jump is no combo.
    } settings;

private:
    void OnEnable() override;
    void OnDisable() override { EventStopListening<EventAirJumpsRemainingChanged>(*this); }
    void OnEvent(const EventAirJumpsRemainingChanged& event) override;

    int _remaining = -1;
    int _jumpsInFlight = 0;
};
