#pragma once

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "engine/scene/scene_object.h"

/// Two colliders that touch, the older one first.
struct ColliderPair {
    std::pair<std::uint64_t, std::uint64_t> serials;
    Collider* first = nullptr;
    Collider* second = nullptr;
};

/// The pairs that touch, and the enter, stay and exit calls that follow from their coming and going.
class ContactList {
public:
    /// Takes this step's pairs, sorted by their serials. Exits are sent first; a new pair gets its first stay right
    /// after its enter, so that even the briefest touch has one.
    void Step(std::span<const ColliderPair> touching);
    /// Sends the exits of a collider that is going away: at once, or after the step's calls when it is among them.
    void EndAllOf(const Collider& collider);

private:
    struct Contact {
        ColliderPair pair;
        bool entered = false;
        bool ended = false;
    };

    static void Send(const ColliderPair& pair, ContactPhase phase);
    void SendExits();

    std::vector<Contact> _contacts;
    std::vector<Contact> _merged;
    bool _sending = false;
};
