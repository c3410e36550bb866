/*
 * Merges each step's touching pairs with the contacts kept from the step before, and tells both
 * objects of enters, stays and exits. Ending a contact only marks it; SendExits then removes it
 * and reports the exit. The merge relies on both lists being sorted by serials.
 */
#include "engine/physics/contact_list.h"

#include <algorithm>

#include "engine/physics/collider.h"

void ContactList::Step(std::span<const ColliderPair> touching) {
    _merged.clear();
    auto known = _contacts.begin();
    const auto endKnown = [&] { _merged.push_back({.pair = (known++)->pair, .entered = true, .ended = true}); };
    // With (1,2) and (3,4) known and (3,4) and (5,6) touching, (1,2) ends, (3,4) carries on and
    // (5,6) is new.
    for (const ColliderPair& pair : touching) {
        while (known != _contacts.end() && known->pair.serials < pair.serials) endKnown();
        const bool continues = known != _contacts.end() && known->pair.serials == pair.serials;
        _merged.push_back(continues ? *known++ : Contact{pair});
    }
    while (known != _contacts.end()) endKnown();
    _contacts.swap(_merged);
    SendExits();

    // Handlers can only mark contacts as ended while this runs, so the list stays as it is.
    _sending = true;
    for (Contact& contact : _contacts) {
        if (!contact.ended && !std::exchange(contact.entered, true)) Send(contact.pair, ContactPhase::Enter);
        if (!contact.ended) Send(contact.pair, ContactPhase::Stay);
    }
    _sending = false;
    SendExits();
}

void ContactList::EndAllOf(const Collider& collider) {
    for (Contact& contact : _contacts) {
        if (contact.pair.first == &collider || contact.pair.second == &collider) contact.ended = true;
    }
    // During a send the mark is enough: the running SendExits, or the one that closes Step, picks
    // it up.
    if (!_sending) SendExits();
}

void ContactList::SendExits() {
    _sending = true;
    // Searched afresh each time, because an exit handler may end further contacts.
    for (;;) {
        const auto found = std::find_if(_contacts.begin(), _contacts.end(), [](const Contact& c) { return c.ended; });
        if (found == _contacts.end()) break;
        const Contact contact = *found;
        // Erased before the handlers run, so that each contact exits once.
        _contacts.erase(found);
        // A contact that ended before its enter was sent vanishes silently.
        if (contact.entered) Send(contact.pair, ContactPhase::Exit);
    }
    _sending = false;
}

void ContactList::Send(const ColliderPair& pair, ContactPhase phase) {
    pair.first->Object().SendContact(phase, *pair.second);
    pair.second->Object().SendContact(phase, *pair.first);
}
