#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/engine.h"

/// Things that code and catalogues name by a path: templates, sprites, clips, data. Each type has its own paths, and
/// each resource is made on first use and kept for the run.
namespace Resources {

template <class T>
struct Shelf {
    struct Entry {
        std::function<T()> make;
        std::optional<T> value;
    };
    std::map<std::string, Entry, std::less<>> entries;
};

/// Replaces an earlier resource of that type and path.
template <class T>
void Register(std::string path, std::function<T()> make) {
    auto& entry = RunState<Shelf<T>>().entries[std::move(path)];
    entry.make = std::move(make);
    entry.value.reset();
}

template <class T>
bool Has(std::string_view path) {
    return RunState<Shelf<T>>().entries.contains(path);
}

/// Null when nothing is registered there.
template <class T>
T* Find(std::string_view path) {
    auto& entries = RunState<Shelf<T>>().entries;
    const auto found = entries.find(path);
    if (found == entries.end()) return nullptr;
    auto& entry = found->second;
    if (!entry.value) entry.value.emplace(entry.make());
    return &*entry.value;
}

/// For handles such as Template: a copy, or an empty handle when nothing is registered there.
template <class T>
T Load(std::string_view path) {
    const T* found = Find<T>(path);
    return found ? *found : T{};
}

}  // namespace Resources
