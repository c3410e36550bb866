/*
 * Keeps plain pointers to listeners, without owning them or listing one twice. A listener's
 * destructor takes it off the list it last joined.
 */
#include "framework/events/tov_event_manager.h"

#include <algorithm>

bool TovListenerList::Contains(const TovEventListenerBase& listener) const {
    return std::find(_listeners.begin(), _listeners.end(), &listener) != _listeners.end();
}

void TovListenerList::Add(TovEventListenerBase& listener) {
    if (Contains(listener)) return;
    _listeners.push_back(&listener);
    listener._subscribedTo = this;
}

void TovListenerList::Remove(const TovEventListenerBase& listener) {
    // The generation rises only when a removal empties the list; removing a listener that is not
    // on it changes nothing.
    if (std::erase(_listeners, &listener) > 0 && _listeners.empty()) ++_generation;
}

TovEventListenerBase::~TovEventListenerBase() {
    if (_subscribedTo) _subscribedTo->Remove(*this);
}
