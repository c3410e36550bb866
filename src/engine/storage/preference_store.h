#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/result.h"

using PreferenceValue = std::variant<std::int64_t, double, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
/// A key without a value was deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

/// Where preferences outlast the run; supplied with Engine::Provide before the first one is read. Calls come one at a
/// time, but from any thread.
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;

    virtual PreferenceValues Load() = 0;
    /// Stores all of the changes or none, and succeeds only once they would survive a crash.
    virtual Status Commit(const PreferenceChanges& changes) = 0;
};
