/*
 * Fetches a JSON object from the run's server and holds it apart from the values in use until
 * Activate swaps it in. Lookups go key by key: the activated values first, then the defaults.
 */
#include "engine/online/remote_config.h"

#include "engine/core/log.h"
#include "engine/online/server.h"
#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace {

constexpr const char* kConfigFile = "config.json";

}  // namespace

const char* ToString(FetchStatus status) {
    constexpr const char* kNames[] = {"Pending", "Success", "Failure"};
    return kNames[static_cast<int>(status)];
}

RemoteConfig& RemoteConfig::Default() { return RunState<RemoteConfig>(); }

void RemoteConfig::Fetch(std::function<void()> done) {
    Server* server = Engine::Current().BackEnd<Server>();
    if (!server) return;
    server->Get(kConfigFile, [this, done = std::move(done)](const Server::Reply& reply) {
        Result<Json> values = reply.AsJsonObject();
        if (values) {
            // A second success before activation replaces the values still waiting.
            _fetched = std::move(*values);
            _info = {FetchStatus::Success, Time::UnscaledNow()};
            _failure.clear();
        } else {
            if (values.Error() != _failure) Log::Warning("{}: {}", kConfigFile, values.Error());
            _failure = values.Error();
            // Only the status changes: fetchTime still tells of the last success, and values
            // fetched earlier can still be activated.
            _info.lastFetchStatus = FetchStatus::Failure;
        }
        done();
    });
}

void RemoteConfig::Activate() {
    // Taking the values out makes a repeated call do nothing. The new set replaces the old one
    // whole, so a key it lacks falls back to its default.
    if (auto fetched = std::exchange(_fetched, std::nullopt)) _active = std::move(*fetched);
}

std::string RemoteConfig::GetString(std::string_view key) const {
    const Json& value = ValueOf(key);
    return value.IsString() || value.IsNull() ? value.AsString() : value.Dump();
}

bool RemoteConfig::GetBool(std::string_view key) const {
    const std::string text = GetString(key);
    return text == "true" || text == "1";
}
