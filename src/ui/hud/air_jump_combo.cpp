#include "ui/hud/air_jump_combo.h"

#include "framework/motion/combo_effect.h"

void AirJumpCombo::OnEnable() {
    // What was missed while off is not part of a chain.
    _remaining = -1;
    _jumpsInFlight = 0;
    EventStartListening<EventAirJumpsRemainingChanged>(*this);
}

void AirJumpCombo::OnEvent(const EventAirJumpsRemainingChanged& event) {
    // Each jump takes one away; standing, which comes on every frame, fills them up again.
    const int previous = std::exchange(_remaining, event.remaining);
    if (event.remaining >= previous) {
        _jumpsInFlight = 0;
        return;
    }
    _jumpsInFlight += previous - event.remaining;
    if (_jumpsInFlight >= settings.showFrom && settings.combo) settings.combo->ShowCombo(_jumpsInFlight);
}
