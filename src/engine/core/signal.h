#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/ref.h"

/// A list of callbacks, each bound to an owner and dropped with it. A raise calls the list as it stood when the raise
/// began, so listeners may connect, disconnect or destroy the signal itself.
template <class... Args>
class Signal {
public:
    using Callback = std::function<void(Args...)>;

    void Connect(const Referable& owner, Callback callback) {
        auto slots = LiveSlots();
        slots->push_back({&owner, std::move(callback)});
        _slots = std::move(slots);
    }

    /// `clicked.Connect(shop, &Shop::Open)`.
    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Connect(Owner& owner, Method method) {
        Connect(owner, Callback([&owner, method](Args... args) { (owner.*method)(args...); }));
    }

    /// Removes the owner's most recent connection.
    void Disconnect(const Referable& owner) {
        auto slots = LiveSlots();
        for (auto slot = slots->end(); slot != slots->begin();) {
            if ((--slot)->owner != &owner) continue;
            slots->erase(slot);
            break;
        }
        _slots = std::move(slots);
    }

    void Clear() { _slots.reset(); }
    bool IsEmpty() const { return !_slots || _slots->empty(); }

    void Raise(Args... args) const {
        const auto slots = _slots;
        if (!slots) return;
        for (const Slot& slot : *slots) {
            if (slot.owner) slot.callback(args...);
        }
    }

private:
    struct Slot {
        Ref<const Referable> owner;
        Callback callback;
    };

    std::shared_ptr<std::vector<Slot>> LiveSlots() const {
        auto live = std::make_shared<std::vector<Slot>>();
        if (!_slots) return live;
        for (const Slot& slot : *_slots) {
            if (slot.owner) live->push_back(slot);
        }
        return live;
    }

    std::shared_ptr<const std::vector<Slot>> _slots;
};
