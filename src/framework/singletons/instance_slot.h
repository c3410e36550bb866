#pragma once

#include "engine/core/ref.h"
#include "engine/scene/engine.h"

/// The run's registered T, which reads as empty once that object is destroyed. The singleton bases keep their
/// instance here, and so can a class with rules of its own.
template <class T>
Ref<T>& InstanceSlot() {
    struct Slot {
        Ref<T> instance;
    };
    return RunState<Slot>().instance;
}
