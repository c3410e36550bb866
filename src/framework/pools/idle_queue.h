#pragma once

#include <deque>

#include "engine/core/ref.h"

/// Takes the object that has waited longest, passing over those destroyed meanwhile. Null when none is left.
template <class T>
T* TakeOldest(std::deque<Ref<T>>& idle) {
    T* oldest = nullptr;
    for (; !oldest && !idle.empty(); idle.pop_front()) oldest = idle.front().Get();
    return oldest;
}
