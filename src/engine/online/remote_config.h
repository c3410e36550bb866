#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/json.h"

enum class FetchStatus { Pending, Success, Failure };
const char* ToString(FetchStatus status);

/// The values of the server's config.json. Fetched values take effect only when they are activated.
class RemoteConfig {
public:
    struct Info {
        FetchStatus lastFetchStatus = FetchStatus::Pending;
        float fetchTime = 0;  ///< Of the last success, in real seconds since launch.
    };

    static RemoteConfig& Default();

    /// For keys that the activated values lack.
    void SetDefaults(Json::Object defaults) { _defaults = std::move(defaults); }
    /// Always asks the server. In a run without one, nothing happens.
    void Fetch(std::function<void()> done);
    void Activate();
    const Info& GetInfo() const { return _info; }

    /// A value that is no text is given as its JSON; an absent one as the empty text.
    std::string GetString(std::string_view key) const;
    bool GetBool(std::string_view key) const;

private:
    const Json& ValueOf(std::string_view key) const { return _active.Has(key) ? _active[key] : _defaults[key]; }

    Json _defaults;
    Json _active;
    std::optional<Json> _fetched;
    Info _info;
    /// The reason of the last failed fetch, which is logged only when it changes: the caller may retry every few
    /// seconds for as long as the server is down.
    std::string _failure;
};
