#pragma once

#include "engine/core/signal.h"
#include "engine/scene/engine.h"

/// The engine's typed event bus: the type of a record is its channel. A subscription ends with its owner.
namespace MessageBus {

template <class Record>
struct Channel : Signal<const Record&> {};

template <class Record>
void Subscribe(const Referable& owner, std::function<void(const Record&)> listener) {
    RunState<Channel<Record>>().Connect(owner, std::move(listener));
}

template <class Record>
void Unsubscribe(const Referable& owner) {
    RunState<Channel<Record>>().Disconnect(owner);
}

template <class Record>
void Publish(const Record& record) {
    RunState<Channel<Record>>().Raise(record);
}

}  // namespace MessageBus
