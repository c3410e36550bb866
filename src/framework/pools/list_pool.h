#pragma once

#include <vector>

#include "engine/scene/engine.h"

/// Scratch lists that keep their memory from one frame to the next.
template <class T>
class ListPool {
public:
    /// An empty list.
    static std::vector<T> Get() {
        auto& spare = RunState<ListPool>()._spare;
        if (spare.empty()) return {};
        std::vector<T> list = std::move(spare.back());
        spare.pop_back();
        return list;
    }

    static void Release(std::vector<T>&& list) {
        list.clear();
        RunState<ListPool>()._spare.push_back(std::move(list));
    }

private:
    std::vector<std::vector<T>> _spare;
};
