#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/engine.h"

class TovEventListenerBase;

/// The listeners of one record type, in the order they subscribed.
class TovListenerList : public Referable {
public:
    bool Contains(const TovEventListenerBase& listener) const;
    void Add(TovEventListenerBase& listener);
    void Remove(const TovEventListenerBase& listener);

    /// Walks the live list: a listener added on the way is called too, and one that leaves shifts the rest forward.
    template <class Call>
    void ForEach(Call call) {
        const int generation = _generation;
        for (std::size_t i = 0; generation == _generation && i < _listeners.size(); ++i) call(*_listeners[i]);
    }

private:
    std::vector<TovEventListenerBase*> _listeners;
    int _generation = 0;  ///< Grows when the list empties, which ends every walk under way.
};

/// A listener leaves the bus when it is destroyed, should it not have left before.
class TovEventListenerBase {
public:
    TovEventListenerBase() = default;
    TovEventListenerBase(const TovEventListenerBase&) = delete;
    TovEventListenerBase& operator=(const TovEventListenerBase&) = delete;
    virtual ~TovEventListenerBase();

private:
    friend class TovListenerList;
    Ref<TovListenerList> _subscribedTo;
};

/// Derive publicly from this once for each record type heard; start listening in OnEnable and stop in OnDisable.
template <class Record>
class TovEventListener : public TovEventListenerBase {
public:
    virtual void OnEvent(const Record& event) = 0;
};

/// The game's typed event bus. Publishing is synchronous, and goes through each record's own Trigger.
namespace TovEventManager {

template <class Record>
struct Channel {
    TovListenerList listeners;
    Record shared{};
};

template <class Record>
void AddListener(TovEventListener<Record>& listener) {
    RunState<Channel<Record>>().listeners.Add(listener);
}

template <class Record>
void RemoveListener(TovEventListener<Record>& listener) {
    RunState<Channel<Record>>().listeners.Remove(listener);
}

template <class Record>
bool SubscriptionExists(const TovEventListener<Record>& listener) {
    return RunState<Channel<Record>>().listeners.Contains(listener);
}

template <class Record>
void TriggerEvent(Record event) {
    RunState<Channel<Record>>().listeners.ForEach(
        [&event](TovEventListenerBase& listener) { static_cast<TovEventListener<Record>&>(listener).OnEvent(event); });
}

/// The instance that a record with several Trigger overloads fills and publishes, so that the fields which an
/// overload leaves alone keep their last values.
template <class Record>
Record& SharedRecord() {
    return RunState<Channel<Record>>().shared;
}

}  // namespace TovEventManager

inline namespace TovEventRegister {

/// `EventStartListening<EventGameCoinChanged>(*this)`.
template <class Record>
void EventStartListening(TovEventListener<Record>& caller) {
    TovEventManager::AddListener(caller);
}

template <class Record>
void EventStopListening(TovEventListener<Record>& caller) {
    TovEventManager::RemoveListener(caller);
}

}  // namespace TovEventRegister

/// An event that carries only its name.
struct TovGameEvent {
    std::string eventName;

    static void Trigger(std::string name) { TovEventManager::TriggerEvent(TovGameEvent{std::move(name)}); }
};
