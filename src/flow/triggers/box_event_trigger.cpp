/*
 * Turns repeated contact calls into one enter event and, unless set to play once, one matching
 * exit event.
 */
#include "flow/triggers/box_event_trigger.h"

void BoxEventTrigger::PlayEvent() {
    if (!settings.canInteract || _isPlay) return;
    _isPlay = true;
    event.Raise();
}

void BoxEventTrigger::ExitTrgger() {
    if (!settings.canInteract || settings.isOnce || !_isPlay) return;
    _isPlay = false;
    eventEnd.Raise();
}
