/*
 * Runs the adverts from set-up to the answer a caller gets. A completed config fetch starts the
 * network, and OnNetworkReady hooks up its reports and asks for the first loads; until then
 * _network is null, so loads do nothing and full-screen requests fail. ShowRewardAd and
 * ShowInterAd store the caller's callback in a Request, and the network's later reports come back
 * through OnReport, which settles that Request and asks for the next load. Showing one advert also
 * moves the times in _pacing that hold back others.
 */
#include "services/ads_util.h"

#include "engine/graphics/camera.h"
#include "engine/storage/preferences.h"
#include "services/ad_screens.h"
#include "services/analytics/tracking_revenue_util.h"
#include "services/backend_util.h"
#include "services/service_events.h"

namespace {

using Event = AnalyticsEventMKTEnum;

constexpr const char* kFirstLoginKey = "IS_FIRST_TIME_LOGIN";
constexpr int kBannerWidth = 728;
constexpr float kMRecRetrySeconds = 2;

const BackendUtil& Config() { return BackendUtil::Instance(); }

float FromNow(int seconds) { return Time::Now() + static_cast<float>(seconds); }

void ShowOverlay(bool show) {
    if (AdScreens* screens = AdScreens::Registered()) screens->ShowBlackGUI(show);
}

}  // namespace

// An older request that is not on screen is overwritten and its callback dropped unanswered. A
// refused newer one is wrapped in a temporary Request, so its failure leaves the stored one
// untouched.
bool AdsUtil::Request::GiveWayTo(std::string newPlacement, AdCallback newCallback) {
    if (onScreen) {
        Request{std::move(newPlacement), std::move(newCallback)}.Fail();
        return false;
    }
    *this = {std::move(newPlacement), std::move(newCallback)};
    return true;
}

void AdsUtil::Request::Succeed(const AdInfo& info, const std::string& countryCode) {
    // The callback is taken out before it is called, so a second report finds nothing to answer,
    // and a new request placed from inside the callback is not wiped afterwards.
    if (const AdCallback answer = std::exchange(callback, nullptr))
        answer({info.placement, info.unitId, info, countryCode});
}

void AdsUtil::Request::Fail() {
    if (const AdCallback answer = std::exchange(callback, nullptr)) answer({.placement = placement});
}

// Starting.

void AdsUtil::OnFirstFrame() {
    _isRemoveAds = false;
    MessageBus::Subscribe<BackendInitEvent>(*this, [this](const BackendInitEvent& event) { OnEvent(event); });
    MessageBus::Subscribe<IAPEvent>(*this, [this](const IAPEvent& event) { OnEvent(event); });
}

void AdsUtil::OnEvent(const BackendInitEvent&) {
    if (!Config().IsFetchComplete()) return;
    AdNetwork* network = Engine::Current().BackEnd<AdNetwork>();
    if (network && !std::exchange(_isInit, true)) network->Initialize(Bind([this] { OnNetworkReady(); }));
    Log::Info("AdsUtil-BackendInit");
}

void AdsUtil::OnEvent(const IAPEvent& event) {
    if (event.isSuccess) _isRemoveAds = false;
}

void AdsUtil::OnNetworkReady() {
    if (std::exchange(_isInitSDKEvent, true)) return;
    _network = Engine::Current().BackEnd<AdNetwork>();
    _network->reported.Connect(*this, &AdsUtil::OnReport);

    Load(AdFormat::AppOpen);
    _network->CreateView(AdFormat::Banner, settings.bannerAdUnitId, {SDKConfig::BANNER_POSITION, kClear, kBannerWidth});
    Load(AdFormat::Interstitial);
    Load(AdFormat::Rewarded);
    if (Config().IsShowMREC()) {
        _network->CreateView(AdFormat::Rectangle, settings.mRecAdUnitId, {SDKConfig::MREC_POSITION});
        Load(AdFormat::Rectangle);
    }
    if (Config().IsBannerInStart()) ShowBannerAd();
    AdsInitEvent::Trigger();
}

bool AdsUtil::IsFirstTimeLogin() const { return Preferences::GetInt(kFirstLoginKey, 1) == 1; }

void AdsUtil::SetIsFirstTimeLogin(bool value) { Preferences::SetInt(kFirstLoginKey, value ? 1 : 0); }

// What all formats share.

const std::string& AdsUtil::UnitId(AdFormat format) const {
    // The order must match the values of AdFormat, which serve as the index; reordering one
    // without the other would load another format's unit.
    constexpr std::string SDKConfig::*kUnits[kAdFormatCount] = {&SDKConfig::appOpenAdUnitId, &SDKConfig::interAdUnitId,
                                                                &SDKConfig::rewardAdUnitId, &SDKConfig::bannerAdUnitId,
                                                                &SDKConfig::mRecAdUnitId};
    return settings.*kUnits[static_cast<int>(format)];
}

bool AdsUtil::IsReady(AdFormat format) const { return _network && _network->IsReady(format); }

void AdsUtil::Load(AdFormat format) {
    if (_network) _network->Load(format, UnitId(format));
}

void AdsUtil::ShowFullScreen(AdFormat format, const std::string& placement) {
    ShowOverlay(true);
    _network->Show(format, placement);
}

void AdsUtil::OnReport(AdEvent event, const AdInfo& info, const std::string& error) {
    if (event == AdEvent::RevenuePaid) {
        TrackingRevenueUtil::Instance().LogEventAdImp(info.unitId, info, _network->CountryCode());
    }
    // When an advert ends, this takes down the overlay and asks for the next load before the
    // handlers below answer the caller.
    if (IsFullScreen(info.format)) KeepLoaded(event, info.format);
    switch (info.format) {
        case AdFormat::AppOpen:
            return OnAppOpenReport(event);
        case AdFormat::Interstitial:
            return OnInterReport(event, info);
        case AdFormat::Rewarded:
            return OnRewardReport(event, info);
        case AdFormat::Banner:
            return OnBannerReport(event);
        case AdFormat::Rectangle:
            return OnMRecReport(event, info, error);
    }
}

void AdsUtil::KeepLoaded(AdEvent event, AdFormat format) {
    int& failures = _loadFailures[static_cast<std::size_t>(format)];
    if (event == AdEvent::Loaded) {
        failures = 0;
    } else if (event == AdEvent::LoadFailed) {
        // The count goes up before it is used: the first failure waits 2 seconds and the third in
        // a row 8. A Loaded report sets it back to 0, so the next failure waits 2 again.
        CallLater(AdPacing::RetryDelay(++failures), [this, format] { Load(format); });
    } else if (event == AdEvent::Hidden || event == AdEvent::DisplayFailed) {
        ShowOverlay(false);
        Load(format);
    }
}

// Rewarded adverts.

void AdsUtil::ShowRewardAd(const AdPlacement& placement, AdCallback callback) {
    AdsActionEvent::Trigger(Event::show_rewarded_ads, placement.name);
    // Or the advert on screen would bring its reward to nobody.
    if (!_rewardRequest.GiveWayTo(placement.name, std::move(callback))) return;
    // GiveWayTo has stored the new request by now, so Fail answers this caller. With a cap of 3,
    // requests are refused from the third click on; a cap of 0 refuses the first request.
    if (_timeClickReward >= Config().MaxClickVideo()) {
        _rewardRequest.Fail();
        if (AdScreens* screens = AdScreens::Registered()) screens->ShowWifiSetting();
    } else if (!IsReady(AdFormat::Rewarded)) {
        _rewardRequest.Fail();
    } else {
        _pacing.nextRefocus = FromNow(Config().TimeBetweenRefocusShow());
        // Moves the time later but not earlier: at 100, a wait until 110 becomes 115, and one
        // until 130 stays.
        _pacing.HoldInterstitialsUntil(Time::Now() + AdPacing::kQuietAfterRewarded);
        // Set before the show, so a failure reported from inside Show can clear it. Set
        // afterwards, it would stay true and refuse later requests.
        _rewardRequest.onScreen = true;
        ShowFullScreen(AdFormat::Rewarded, placement.name);
    }
}

void AdsUtil::OnRewardReport(AdEvent event, const AdInfo& info) {
    if (event == AdEvent::RewardReceived) {
        // Reported before the reward is handed over, which may open another scene (a map unlocked by the advert) or
        // move the player, and so change the scene and the checkpoint that the report is filed under.
        AdsActionEvent::Trigger(Event::show_rewarded_ads_sucess, info.placement);
        // onScreen stays true until Hidden arrives, so a rewarded request made from inside this
        // callback is refused.
        _rewardRequest.Succeed(info, _network->CountryCode());
    } else if (event == AdEvent::DisplayFailed) {
        _rewardRequest.onScreen = false;
        _rewardRequest.Fail();
    } else if (event == AdEvent::Hidden) {
        _rewardRequest.onScreen = false;
    } else if (event == AdEvent::Clicked) {
        ++_timeClickReward;
        AdsActionEvent::Trigger(Event::show_rewarded_ads_click, info.placement);
    }
}

void AdsUtil::InvokeRewardCallbackRemoveAdsVipBypass(const AdPlacement& placement, const AdCallback& callback) const {
    // The info is left empty; the unit id alone makes IsSuccess true, even before the network has
    // started.
    if (callback) callback({placement.name, settings.rewardAdUnitId, {}, _network ? _network->CountryCode() : ""});
}

void AdsUtil::ApplyRemoveAdsPack(RemoveAdsPack pack) {
    if (pack > RemoveAdsPack::None) _isRemoveAds = false;
}

// Interstitials.

bool AdsUtil::CanShowInter() const {
    return Config().IsShowInter() && !_isRemoveAds && Time::Now() >= _pacing.nextInterstitial &&
           _timeClickInter < Config().MaxClickFull() && IsReady(AdFormat::Interstitial);
}

// Of the tests in CanShowInter this repeats readiness alone, so a caller that wants the switch,
// the interval and the click cap respected must ask CanShowInter first.
void AdsUtil::ShowInterAd(const AdPlacement& placement, AdCallback callback) {
    AdsActionEvent::Trigger(Event::show_interstitial_ads, placement.name);
    if (!_interRequest.GiveWayTo(placement.name, std::move(callback))) return;
    if (!IsReady(AdFormat::Interstitial)) {
        _interRequest.Fail();
        return;
    }
    _pacing.nextRefocus = FromNow(Config().TimeBetweenRefocusShow());
    // Counted from the showing, not the closing: shown at 100 with an interval of 60, CanShowInter
    // holds off until 160 at the earliest.
    _pacing.nextInterstitial = FromNow(Config().TimeBetweenShowFull());
    _interRequest.onScreen = true;
    ShowFullScreen(AdFormat::Interstitial, placement.name);
}

void AdsUtil::OnInterReport(AdEvent event, const AdInfo& info) {
    if (event == AdEvent::Hidden || event == AdEvent::DisplayFailed) _interRequest.onScreen = false;
    if (event == AdEvent::Hidden) {
        // Reported first, for the same reason as a reward: what comes after it may move the player back to the start.
        AdsActionEvent::Trigger(Event::show_interstitial_ads_suscces, info.placement);
        _interRequest.Succeed(info, _network->CountryCode());
    } else if (event == AdEvent::DisplayFailed) {
        _interRequest.Fail();
    } else if (event == AdEvent::Clicked) {
        ++_timeClickInter;
        AdsActionEvent::Trigger(Event::show_interstitial_ads_click, info.placement);
    }
}

// App-open adverts.

void AdsUtil::OnAppOpenReport(AdEvent event) {
    if (event == AdEvent::Hidden || event == AdEvent::DisplayFailed) AdsOAFirstEvent::Trigger();
    if (event != AdEvent::Loaded) return;

    if (Config().IsSkipAOAInFirstTimeLogin() && IsFirstTimeLogin()) {
        AdsOAFirstEvent::Trigger();
    } else if (!_isAOAInOpen && Config().IsShowAOA()) {
        // Set when the advert is ready, so later loads are kept for a return to the app. If it is
        // not ready the flag stays false, and the load asked for below gives another try.
        _isAOAInOpen = IsReady(AdFormat::AppOpen);
        ShowOrLoadAppOpenAd();
    }
}

void AdsUtil::OnAppPause(bool paused) {
    if (paused || !Config().IsShowAOA()) return;
    // The gate is asked last because passing it closes it: asked earlier, a pause or a
    // switched-off format would use up the interval.
    if (_pacing.PassRefocusGate(Time::Now(), static_cast<float>(Config().TimeBetweenRefocusShow()))) {
        ShowOrLoadAppOpenAd();
    }
}

void AdsUtil::ShowOrLoadAppOpenAd() {
    _pacing.HoldInterstitialsUntil(Time::Now() + AdPacing::kQuietAfterAppOpen);
    if (IsReady(AdFormat::AppOpen)) {
        ShowFullScreen(AdFormat::AppOpen, {});
    } else {
        Load(AdFormat::AppOpen);
    }
}

// The banner and the rectangle.

void AdsUtil::ShowBannerAd() {
    if (_network && !_isRemoveAds && Config().IsShowBanner()) _network->Show(AdFormat::Banner, {});
}

void AdsUtil::HideBannerAd() {
    if (_network) _network->HideView(AdFormat::Banner);
}

void AdsUtil::OnBannerReport(AdEvent event) {
    if (event != AdEvent::Clicked) return;
    // The click is compared before it is counted: with a cap of 2, the first two clicks are
    // counted and the third hides the banner.
    if (_timeClickedBanner >= Config().MaxClickBanner()) {
        HideBannerAd();
    } else {
        ++_timeClickedBanner;
    }
}

void AdsUtil::ShowMRecAd(const SceneObject* parent) {
    if (!_network || _isRemoveAds || !Config().IsShowMREC()) return;
    if (Config().BanerAndMREC()) HideBannerAd();
    _network->Show(AdFormat::Rectangle, {});
    // Without a parent or a main camera the rectangle is shown but not moved.
    if (const Camera* camera = parent ? Camera::Main() : nullptr) {
        // Cut to whole pixels before RoundToInt, so 412.9 becomes 412 rather than 413.
        const Vec3 point = glm::trunc(camera->WorldToScreen(parent->Position()));
        _network->MoveView(AdFormat::Rectangle, RoundToInt(point.x), RoundToInt(point.y));
    }
}

void AdsUtil::HideMRecAd() {
    if (_network) _network->HideView(AdFormat::Rectangle);
}

void AdsUtil::OnMRecReport(AdEvent event, const AdInfo& info, const std::string& error) {
    if (event == AdEvent::Loaded) {
        Log::Info("MREC loaded: {}", info.unitId);
    } else if (event == AdEvent::LoadFailed) {
        Log::Warning("MREC load failed: {}, {}", info.unitId, error);
        // KeepLoaded serves the full-screen formats, so the rectangle retries here, after a fixed
        // 2 seconds however many loads fail in a row.
        CallLater(kMRecRetrySeconds, [this] { Load(AdFormat::Rectangle); });
    } else if (event == AdEvent::Clicked) {
        Log::Info("MREC clicked: {}", info.unitId);
    }
}
