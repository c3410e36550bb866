#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/price_switches.h"
#include "engine/core/json.h"
#include "engine/online/service.h"
#include "services/ad_config_data.h"
#include "services/analytics_names.h"

class RemoteConfig;
struct AdImpression;

/// The keys of the remote configuration.
enum class RemoteCfgEnum { use_rate_new, level_show_rate, ad_config };
const char* ToString(RemoteCfgEnum key);

/// Fetches the remote configuration and hands out its values, each with a default for as long as there is none; and
/// builds the game's analytics events.
class BackendUtil final : public Service<BackendUtil>, public PriceSwitches {
public:
    bool FetchSuccess() const { return _fetchSuccess; }
    bool IsFetchComplete() const { return _isFetchComplete; }
    ::RemoteConfig& RemoteConfig() const;
    const std::optional<::AdConfigData>& AdConfigData() const { return _config; }
    bool IsAdConfigHaveData() const { return _isFetchComplete && _config; }

    bool IsUseRateNew() const;
    int LevelShowRate() const;

    // Adverts.

    bool IsShowBanner() const { return Value(&Config::isShowBanner, false); }
    bool IsBannerInStart() const { return Value(&Config::isBannerInStart, false); }
    bool IsShowMREC() const { return Value(&Config::isShowMREC, false); }
    bool MRECParent() const { return Value(&Config::mrecParent, false); }
    bool BanerAndMREC() const { return Value(&Config::banerAndMREC, false); }
    bool IsShowInter() const { return Value(&Config::isShowInter, false); }
    bool IsShowAOA() const { return Value(&Config::isShowAOA, false); }
    bool IsRefocusShowAds() const { return Value(&Config::isRefocusShowAds, false); }
    bool IsSkipAOAInFirstTimeLogin() const { return Value(&Config::skipAOAInFirstTimeLogin, true); }
    int MaxClickBanner() const { return Value(&Config::maxClickBanner, -1); }
    int MaxClickFull() const { return Value(&Config::maxClickFull, -1); }
    int MaxClickVideo() const { return Value(&Config::maxClickVideo, -1); }
    int TimeBetweenShowFull() const { return Value(&Config::timeBetweenShowFull, -1); }
    int TimeBetweenRefocusShow() const { return Value(&Config::timeBetweenRefocusShow, -1); }
    int MaxTimeLoadAOAInStart() const { return Value(&Config::maxTimeLoadAOAInStart, -1); }
    int TypeRevenue() const { return Value(&Config::typeRevenue, 1); }
    int LevelRequireShowInter() const { return Value(&Config::levelRequireShowInter, 3); }
    /// The start-up has waited long enough for an app-open advert, and none is showing.
    bool IsPassMaxTimeLoadAOAInStart() const;

    // The game.

    int InitPopupCheckPoint() const { return Value(&Config::initPopupCheckPoint, 2); }
    int ShowRating() const { return Value(&Config::showRating, 99); }
    bool IsUIHack() const { return Value(&Config::isUIHack, false); }
    bool TestIsUnLockSkin() const { return Value(&Config::testIsUnLockSkin, false); }
    bool TestIslimitSkin() const { return Value(&Config::testIslimitSkin, false); }
    bool HideKpop() const { return Value(&Config::hideKpop, false); }
    bool IsOneRwAds() const { return Value(&Config::isOneRwAds, false); }
    float JetPackTime() const;
    std::string ListBtn() const;
    std::string ListLock() const;

    // Remembered from one launch to the next, so that they hold before the configuration arrives.

    bool IsABJetpack() const;
    bool IsShowPopupWalk() const;
    bool IsChangeBGAccessoryItem() const;
    bool IsShowAccessorySystem() const;
    bool IsUseBaseAccessorySystem() const;
    bool TestBabyBack() const;

    // Analytics.

    /// `LogEvent("use_item", {{"item_id", 3}})`.
    void LogEvent(std::string_view eventName, Json::Object parameters);
    void LogEventAdImp(const AdImpression& impression);
    void LogEventAdAction(AnalyticsEventMKTEnum eventName, std::string_view placement);
    void LogEventLevel(AnalyticsEventMKTEnum eventName, int countPlay, int level, std::string_view timePlay,
                       int newLevel);
    void LogEventBuySkin(AnalyticsEventMKTEnum eventName, int id);
    void LogEventEquip(AnalyticsEventMKTEnum eventName, int id);
    void LogEventUseSkin(AnalyticsEventMKTEnum eventName, int id);
    void LogEventUnlockSkin(AnalyticsEventMKTEnum eventName, int id);
    void LogEvolvePetSuccess(AnalyticsEventMKTEnum source, int evolvePetId);
    /// From then on, an exception that nothing catches is recorded as fatal before the program ends.
    void InitCrashReporting();

private:
    using Config = ::AdConfigData;

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    Values ReadPriceSwitches() override;

    Routine RetryFetch();
    void Fetch();
    void FetchComplete();
    void ReadActivatedConfig();

    template <class T>
    T Value(T Config::*field, T fallback) const {
        return IsAdConfigHaveData() && _config ? (*_config).*field : fallback;
    }

    std::optional<Config> _config;
    std::string _configText;  ///< What `_config` was read from.
    bool _fetchSuccess = false;
    bool _isFetchComplete = false;
    /// Set once a failed fetch has been logged: the retries go on every 2 s for as long as the server fails, and
    /// logging each of them would bury the rest of the log, so they stay quiet until a fetch succeeds.
    bool _failureLogged = false;
};
