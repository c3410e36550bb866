#pragma once

#include <array>

#include "engine/online/service.h"
#include "services/ad_callback.h"
#include "services/ad_pacing.h"
#include "services/sdk_config.h"

struct BackendInitEvent;
struct IAPEvent;

enum class RemoveAdsPack { None, Normal, Vip, Pro };

/// Keeps one advert of each format loaded and shows it on request, within the remote switches, intervals and click
/// caps. Most callers want the two helpers of services/adverts.h.
class AdsUtil final : public Service<AdsUtil> {
public:
    SDKConfig settings;

    /// A request is answered at most once, and a newer one of the same format takes its place, unless the advert of
    /// the older one is on screen: then the newer one is refused. A rewarded advert that is closed before its reward is
    /// not answered.
    void ShowRewardAd(const AdPlacement& placement, AdCallback callback);
    void ShowInterAd(const AdPlacement& placement, AdCallback callback);
    bool CanShowInter() const;
    bool CanShowAds() const { return !_isRemoveAds; }

    void ShowBannerAd();
    void HideBannerAd();
    /// With a parent, the rectangle moves to where the main camera sees it.
    void ShowMRecAd(const SceneObject* parent = nullptr);
    void HideMRecAd();

    bool IsInit() const { return _isInit; }
    bool IsInitSDKEvent() const { return _isInitSDKEvent; }
    /// The start-up advert is showing, or the start-up is over.
    bool IsAOAInOpen() const { return _isAOAInOpen; }
    void SetIsAOAInOpen(bool value) { _isAOAInOpen = value; }
    /// True until the first start-up has ended.
    bool IsFirstTimeLogin() const;
    void SetIsFirstTimeLogin(bool value);

    // The packs grant cosmetics only: none of them takes adverts away.

    bool IsRemoveAds() const { return _isRemoveAds; }
    void ApplyRemoveAdsPack(RemoveAdsPack pack);
    RemoveAdsPack ActiveRemoveAdsPack() const { return RemoveAdsPack::None; }
    bool ShouldBypassInterstitial() const { return false; }
    bool ShouldBypassRewardedAndFullFormats() const { return false; }
    /// Answers with a success at once, without an advert.
    void InvokeRewardCallbackRemoveAdsVipBypass(const AdPlacement& placement, const AdCallback& callback) const;

private:
    /// The last request of a full-screen format.
    struct Request {
        std::string placement;
        AdCallback callback;
        bool onScreen = false;  ///< Its advert is showing, and it is still to be answered or closed.

        /// False, with the newer request answered as a failure, while this one's advert is on screen.
        bool GiveWayTo(std::string newPlacement, AdCallback newCallback);
        void Succeed(const AdInfo& info, const std::string& countryCode);
        void Fail();
    };

    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;
    void OnEvent(const BackendInitEvent& event);
    void OnEvent(const IAPEvent& event);

    void OnNetworkReady();
    void OnReport(AdEvent event, const AdInfo& info, const std::string& error);
    void OnAppOpenReport(AdEvent event);
    void OnInterReport(AdEvent event, const AdInfo& info);
    void OnRewardReport(AdEvent event, const AdInfo& info);
    void OnBannerReport(AdEvent event);
    void OnMRecReport(AdEvent event, const AdInfo& info, const std::string& error);

    const std::string& UnitId(AdFormat format) const;
    bool IsReady(AdFormat format) const;
    void Load(AdFormat format);
    /// Loads the next full-screen advert when one ends, and tries again when a load fails.
    void KeepLoaded(AdEvent event, AdFormat format);
    void ShowOrLoadAppOpenAd();
    void ShowFullScreen(AdFormat format, const std::string& placement);

    AdNetwork* _network = nullptr;  ///< Set once it has started.
    AdPacing _pacing;
    Request _interRequest;
    Request _rewardRequest;
    std::array<int, kAdFormatCount> _loadFailures{};
    int _timeClickInter = 0;
    int _timeClickReward = 0;
    int _timeClickedBanner = 0;
    bool _isInit = false;
    bool _isInitSDKEvent = false;
    bool _isRemoveAds = false;
    bool _isAOAInOpen = false;
};
