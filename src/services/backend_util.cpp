/*
 * Fetches the remote configuration, retrying until one fetch succeeds, and then activates it,
 * parses its "ad_config" document and announces BackendInitEvent. Until then the getters answer
 * with defaults. A few switches are also written to the player's preferences and always read from
 * there, so they keep their last known value across launches.
 */
#include "services/backend_util.h"

#include "data/saves/pref.h"
#include "engine/core/number_format.h"
#include "engine/online/device.h"
#include "engine/online/remote_config.h"
#include "framework/helpers/player_prefs_extension.h"
#include "services/ads_util.h"
#include "services/service_events.h"

namespace {

constexpr float kRetrySeconds = 2;

/// A remote switch that is also saved, under the name that it has in the document.
struct CachedSwitch {
    const char* key;
    // A pointer to a member, so that one loop can store every switch from whichever configuration
    // has just arrived.
    bool AdConfigData::*field;
    bool fallback;

    bool Read() const { return PimEx::PlayerPrefsExtension::GetBool(key, fallback); }
    void Store(const AdConfigData& config) const { PimEx::PlayerPrefsExtension::SetBool(key, config.*field); }
};

constexpr CachedSwitch kABJetpack{"IsABJetpack", &AdConfigData::isABJetpack, false};
constexpr CachedSwitch kPopupWalk{"IsShowPopupWalk", &AdConfigData::isShowPopupWalk, true};
constexpr CachedSwitch kAccessoryBackground{"IsChangeBGAccessoryItem", &AdConfigData::isChangeBGAccessoryItem, false};
constexpr CachedSwitch kWardrobe{"IsShowAccessorySystem", &AdConfigData::isShowAccessorySystem, false};
constexpr CachedSwitch kRemoteWardrobe{"IsUseBaseAccessorySystem", &AdConfigData::isUseBaseAccessorySystem, false};
constexpr CachedSwitch kBabyBack{"TestBabyBack", &AdConfigData::testBabyBack, true};
// ReadActivatedConfig saves only what is listed here. A switch left out would be read from the
// preferences but never updated.
constexpr std::array kCachedSwitches{kABJetpack, kPopupWalk,      kAccessoryBackground,
                                     kWardrobe,  kRemoteWardrobe, kBabyBack};

std::optional<AdConfigData> ParseAdConfig(const std::string& text) {
    // Empty text counts as no configuration and is not logged as an error; malformed JSON or a
    // document that is not an object is.
    if (text.empty()) return std::nullopt;
    const Result<Json> document = Json::Parse(text);
    if (document && document->IsObject()) return AdConfigData::FromJson(*document);
    Log::Error("The remote \"ad_config\" is ignored: {}", document ? "it is not a JSON object" : document.Error());
    return std::nullopt;
}

}  // namespace

const char* ToString(RemoteCfgEnum key) {
    constexpr const char* kNames[] = {"use_rate_new", "level_show_rate", "ad_config"};
    return kNames[static_cast<int>(key)];
}

// The leading `::` is needed because inside the class this method's name hides the type of the
// same name.
RemoteConfig& BackendUtil::RemoteConfig() const { return ::RemoteConfig::Default(); }

void BackendUtil::OnCreate() {
    Service::OnCreate();
    // Only the instance that the service regards as current may supply the price switches.
    if (Current() == this) PriceSwitches::Register(*this);
}

void BackendUtil::OnFirstFrame() {
    _isFetchComplete = false;
    StartRoutine(RetryFetch());
    RemoteConfig().SetDefaults({});
    Fetch();
}

Routine BackendUtil::RetryFetch() {
    // Ends once a fetch has succeeded. While the network is unreachable it sends nothing and just
    // looks again after the pause.
    while (!_fetchSuccess) {
        if (Device::IsNetworkReachable()) {
            if (!_failureLogged) Log::Info("Internet detected. Retrying Remote Config fetch...");
            Fetch();
            co_await NextFrame{};
        }
        co_await Seconds{kRetrySeconds};
    }
}

void BackendUtil::Fetch() {
    if (!_failureLogged) Log::Info("Fetching data...");
    // The answer comes later, through Bind, so the outcome is known only in FetchComplete and not
    // when this returns.
    RemoteConfig().Fetch(Bind([this] { FetchComplete(); }));
}

void BackendUtil::FetchComplete() {
    const ::RemoteConfig::Info info = RemoteConfig().GetInfo();
    if (info.lastFetchStatus != FetchStatus::Success) {
        // The exchange returns the old flag while setting it, so only the first failure in a row
        // is logged.
        if (!std::exchange(_failureLogged, true)) {
            Log::Error("FetchComplete was unsuccessful\nLastFetchStatus: {}", ToString(info.lastFetchStatus));
            Log::Info("Remote Config is fetched again every {} s until it succeeds; the retries are not logged.",
                      kRetrySeconds);
        }
        // Before a success this changes nothing. After one, only a request sent earlier can still fail: the
        // configuration is active already, and the player is not to be sent to the Wi-Fi settings for it.
        return;
    }
    // Activation comes before reading, since the values are read from the activated configuration.
    // The flags are set before the event, so that its subscribers already get remote values from
    // the getters.
    RemoteConfig().Activate();
    ReadActivatedConfig();
    Log::Info("Remote data loaded and ready for use. Last fetch time {:.2f}.", info.fetchTime);
    _fetchSuccess = true;
    _failureLogged = false;
    _isFetchComplete = true;
    BackendInitEvent::Trigger();
}

void BackendUtil::ReadActivatedConfig() {
    std::string text = RemoteConfig().GetString(ToString(RemoteCfgEnum::ad_config));
    // The same text is not parsed or stored again, nor is its error logged a second time.
    if (text == _configText) return;
    _configText = std::move(text);
    _config = ParseAdConfig(_configText);
    // An unusable document clears `_config`, so the getters return to their defaults, but the
    // saved switches keep their earlier values.
    if (!_config) return;
    // Stored now rather than when read, or a switch that is read only at start-up would never arrive.
    for (const CachedSwitch& cached : kCachedSwitches) cached.Store(*_config);
}

PriceSwitches::Values BackendUtil::ReadPriceSwitches() { return {IsOneRwAds(), TestIsUnLockSkin(), TestIslimitSkin()}; }

bool BackendUtil::IsUseRateNew() const {
    return _isFetchComplete && RemoteConfig().GetBool(ToString(RemoteCfgEnum::use_rate_new));
}

int BackendUtil::LevelShowRate() const {
    if (!_isFetchComplete) return -1;
    // Text that is not an integer gives -1, the same answer as before the fetch.
    return ParseInt(RemoteConfig().GetString(ToString(RemoteCfgEnum::level_show_rate))).value_or(-1);
}

bool BackendUtil::IsPassMaxTimeLoadAOAInStart() const {
    // Without a configuration the limit is -1, which any time from zero up exceeds, so the wait
    // then counts as over.
    return !AdsUtil::Instance().IsAOAInOpen() && Time::Now() > static_cast<float>(MaxTimeLoadAOAInStart());
}

float BackendUtil::JetPackTime() const {
    const float seconds = Value(&Config::jetPackTime, 0.0f);
    // A remote time of zero or less is replaced by the default, as is a missing one.
    return seconds > 0 ? seconds : Config::kDefaultJetPackTime;
}

std::string BackendUtil::ListBtn() const { return Value(&Config::listBtn, Pref::ListBtn()); }

std::string BackendUtil::ListLock() const {
    const std::string remote = Value(&Config::listLock, std::string());
    // An empty remote list falls back to the saved one here, whereas ListBtn takes an empty remote
    // list as it is.
    return remote.empty() ? Pref::ListLock() : remote;
}

bool BackendUtil::IsABJetpack() const { return kABJetpack.Read(); }

bool BackendUtil::IsShowPopupWalk() const { return kPopupWalk.Read(); }

bool BackendUtil::IsChangeBGAccessoryItem() const { return kAccessoryBackground.Read(); }

bool BackendUtil::IsShowAccessorySystem() const { return kWardrobe.Read(); }

bool BackendUtil::IsUseBaseAccessorySystem() const { return kRemoteWardrobe.Read(); }

bool BackendUtil::TestBabyBack() const { return kBabyBack.Read(); }
