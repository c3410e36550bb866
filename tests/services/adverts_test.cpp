/*
 * Drives the advert services against a scripted network and checks what a player would notice: the
 * black overlay, the answer to a request, the pauses between adverts and the hint about Wi-Fi. A
 * test scripts an outcome, makes a request and then runs frames, since the network plays the
 * advert out over the frames that follow. The hub records what the services ask of the screens,
 * and the answers list keeps results in the order they arrive, so a missing or doubled answer
 * shows up as a wrong list.
 */
#include "services/adverts.h"

#include "engine/canvas/layout.h"
#include "services/ad_screens.h"
#include "services/ads_util.h"
#include "services/backend_util.h"
#include "services/mrec_views.h"
#include "services/service_events.h"
#include "support/services_test.h"

namespace {

using enum AdFormat;
using Outcome = ScriptedAdNetwork::Outcome;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

struct Hub final : Component, AdScreens {
    void ShowBlackGUI(bool show) override { black = show; }
    void ShowWifiSetting() override { ++wifiPopups; }
    void HideShopMapGUI() override {}

    bool black = false;
    int wifiPopups = 0;
    int startUpReleases = 0;
};

struct AdvertsTest : ServicesTest {
    // The tests below count on these numbers: two clicks on rewarded adverts, one on
    // interstitials, two on the banner, 40 s between interstitials and 60 s between adverts shown
    // on a return to the app.
    static constexpr const char* kAllOn = R"({"MaxClickVideo": 2, "IsShowInter": true, "MaxClickFull": 1,
        "TimeBetweenShowFull": 40, "IsShowAOA": true, "SkipAOAInFirstTimeLogin": true, "TimeBetweenRefocusShow": 60,
        "IsShowBanner": true, "MaxClickBanner": 2, "IsShowMREC": true, "BanerAndMREC": true})";

    // The hub already exists here, as member initialisers run before the constructor's body.
    // Subscribing before Start lets a release that comes during the start-up be counted.
    AdvertsTest() {
        AdScreens::Register(hub);
        MessageBus::Subscribe<AdsOAFirstEvent>(hub, [this](const AdsOAFirstEvent&) { ++hub.startUpReleases; });
    }

    static AdsUtil& Ads() { return AdsUtil::Instance(); }
    void Request(AdFormat format) {
        // Adds one entry for each call of the callback, so an advert that never answers leaves the
        // list as it was.
        const auto note = [this](const AdResult& result) { answers.push_back(result.IsSuccess()); };
        format == Rewarded ? Ads().ShowRewardAd("here", note) : Ads().ShowInterAd("here", note);
    }
    void Wait(double seconds) { RunSeconds(seconds, 0.1); }
    void ReturnToApp() {
        engine->SetPaused(true);
        engine->SetPaused(false);
        RunFrames(3);
    }
    std::size_t Shown(AdFormat format) { return network->RecordOf(format).placementsShown.size(); }

    Hub& hub = AddObject().Add<Hub>();
    std::vector<bool> answers;
};

TEST_F(AdvertsTest, EveryEndingRemovesTheOverlayAnswersAtMostOnceAndReloads) {
    Start(kAllOn);
    // An abandoned advert expects an empty list: its callback is not called at all, not even with
    // a failure.
    const std::tuple<AdFormat, Outcome, std::vector<bool>> cases[] = {
        {Rewarded, Outcome::Watched, {true}},     {Rewarded, Outcome::FailsToDisplay, {false}},
        {Interstitial, Outcome::Watched, {true}}, {Interstitial, Outcome::FailsToDisplay, {false}},
        {Rewarded, Outcome::Abandoned, {}},
    };
    for (const auto& [format, outcome, expected] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", ToString(format), static_cast<int>(outcome)));
        answers.clear();
        network->ScriptOf(format).outcome = outcome;
        Request(format);
        // The overlay has to be up as soon as the request returns, before any frame has run.
        EXPECT_TRUE(hub.black);
        RunFrames(2);
        EXPECT_FALSE(hub.black);
        // Ready again after two frames means that the next advert was loaded without anyone asking
        // for it.
        EXPECT_TRUE(network->IsReady(format));
        // A second close event for an advert that has already ended must not produce a second
        // answer.
        if (!expected.empty()) network->Close(format);
        EXPECT_EQ(answers, expected);
    }

    // An advert that failed to display must not hold up the next request.
    for (const AdFormat format : {Rewarded, Interstitial}) {
        SCOPED_TRACE(ToString(format));
        answers.clear();
        for (const Outcome outcome : {Outcome::FailsToDisplay, Outcome::Watched}) {
            network->ScriptOf(format).outcome = outcome;
            Request(format);
            RunFrames(2);
        }
        EXPECT_EQ(answers, (std::vector<bool>{false, true}));
    }
}

TEST_F(AdvertsTest, ARequestWhileAnAdvertIsOnScreenFailsAndLeavesTheWatchedOneItsReward) {
    Start(kAllOn);
    for (const AdFormat format : {Rewarded, Interstitial}) {
        SCOPED_TRACE(ToString(format));
        answers.clear();
        // This outcome keeps the advert on screen across frames, so that the second request meets
        // it.
        network->ScriptOf(format).outcome = Outcome::StaysOpen;
        Request(format);
        RunFrames(2);
        ASSERT_TRUE(network->IsOpen(format));
        Request(format);
        // The refusal arrives within the call itself. The first request is still unanswered, which
        // is why its true comes second once the advert closes.
        EXPECT_EQ(answers, std::vector<bool>{false});
        network->Close(format);
        EXPECT_EQ(answers, (std::vector<bool>{false, true}));
        EXPECT_FALSE(hub.black);
    }
}

TEST_F(AdvertsTest, WithoutAConfigurationOrPastTheClickCapARewardFailsAndSuggestsWifi) {
    // The doubled braces come out of the formatting as single ones, so the settings end up as an
    // object under ad_config.
    Serve("config.json", fmt::format(R"({{"ad_config": {}}})", kAllOn));
    AddServicesOn();
    // No frame has run yet, so the configuration has not arrived: the request fails and nothing
    // may have been loaded.
    Request(Rewarded);
    EXPECT_FALSE(Ads().CanShowInter());
    EXPECT_THAT(network->RecordOf(Rewarded).loadTimes, IsEmpty());
    RunFrames(5);

    // The cap is two clicks. Both requests in the loop start with fewer than two and succeed; the
    // one after it finds the cap reached and fails.
    for (int click = 0; click < 2; ++click) {
        Request(Rewarded);
        network->Report(AdEvent::Clicked, Rewarded);
        RunFrames(2);
    }
    Request(Rewarded);
    EXPECT_THAT(answers, ElementsAre(false, true, true, false));
    // One hint for the request without a configuration and one for the request past the cap.
    EXPECT_EQ(hub.wifiPopups, 2);
}

TEST_F(AdvertsTest, InterstitialsKeepTheirDistanceFromEveryOtherAdvert) {
    Start(kAllOn);
    // Each advert is paired with the seconds that an interstitial must stay away after it. Only
    // the 40 comes from the configuration above.
    const std::pair<std::function<void()>, double> cases[] = {
        {[&] { ReturnToApp(); }, 30}, {[&] { Request(Interstitial); }, 40}, {[&] { Request(Rewarded); }, 15}};
    for (const auto& [show, quietSeconds] : cases) {
        ASSERT_TRUE(Ads().CanShowInter());
        show();
        Wait(quietSeconds - 1);
        // Time at scale zero must not count. After an interstitial, 39 s and 5 frozen seconds
        // still block the next one, and 2 more running seconds bring the count to 41 and free it.
        Time::SetScale(0);
        Wait(5);
        Time::SetScale(1);
        EXPECT_FALSE(Ads().CanShowInter()) << quietSeconds;
        Wait(2);
    }
    EXPECT_TRUE(Ads().CanShowInter());
    // The cap for interstitials is one click, so a single click closes them off even though enough
    // time has passed.
    network->Report(AdEvent::Clicked, Interstitial);
    EXPECT_FALSE(Ads().CanShowInter());
}

TEST_F(AdvertsTest, FailedLoadsBackOffUntilOneSucceeds) {
    const std::array formats{AppOpen, Interstitial, Rewarded};
    for (const AdFormat format : formats) network->ScriptOf(format).loadFails = true;
    network->ScriptOf(Rectangle).loadFails = true;
    Start(kAllOn);
    Request(Rewarded);
    Request(Interstitial);
    EXPECT_THAT(answers, ElementsAre(false, false));
    // Having no advert loaded is a failure too, but not one that brings up the Wi-Fi hint.
    EXPECT_EQ(hub.wifiPopups, 0);
    // The expected gaps add up to 190 s and the next load would come 64 s later, so 195 s takes in
    // exactly these seven.
    Wait(195);

    const auto gaps = [&](AdFormat format) {
        const std::vector<float>& times = network->RecordOf(format).loadTimes;
        std::vector<int> seconds;
        for (std::size_t i = 1; i < times.size(); ++i) seconds.push_back(RoundToInt(times[i] - times[i - 1]));
        return seconds;
    };
    for (const AdFormat format : formats) EXPECT_THAT(gaps(format), ElementsAre(2, 4, 8, 16, 32, 64, 64));
    // The rectangle does not back off: it tries again every 2 s.
    EXPECT_THAT(gaps(Rectangle), testing::Each(2));

    // A success resets the wait, so the failure after it is retried in 2 s and not in 64 s. The
    // tolerance of 0.2 s covers two of the 0.1 s frames that Wait runs.
    network->Report(AdEvent::Loaded, Rewarded);
    network->Report(AdEvent::LoadFailed, Rewarded);
    const float failedAt = Time::Now();
    Wait(3);
    EXPECT_THAT(network->RecordOf(Rewarded).loadTimes.back(), FloatNear(failedAt + 2, 0.2f));
}

TEST_F(AdvertsTest, TheFirstLaunchSkipsTheStartUpAdvertAndAReturnShowsOneAtIntervals) {
    Start(kAllOn);
    EXPECT_EQ(Shown(AppOpen), 0u);
    // Skipping the advert must still release the start-up, or the game would go on waiting for it.
    EXPECT_EQ(hub.startUpReleases, 1);

    ReturnToApp();
    // This second return falls within the 60 s after the first, so it adds no advert.
    ReturnToApp();
    EXPECT_EQ(Shown(AppOpen), 1u);
    Wait(61);
    // No frame runs between the request and the return, so the rewarded advert is still in
    // progress. The return must not show another, although 61 s have passed.
    Request(Rewarded);
    ReturnToApp();
    EXPECT_EQ(Shown(AppOpen), 1u);
    Wait(61);
    ReturnToApp();
    EXPECT_EQ(Shown(AppOpen), 2u);
}

TEST_F(AdvertsTest, AStartUpAdvertThatFailsToDisplayStillReleasesTheStartUp) {
    network->ScriptOf(AppOpen).outcome = Outcome::FailsToDisplay;
    // The setting that skips the first launch is left out here, so the advert is tried at once.
    Start(R"({"IsShowAOA": true})");
    Wait(1);
    // The network's record counts the attempt, even though nothing could be displayed.
    EXPECT_EQ(Shown(AppOpen), 1u);
    EXPECT_EQ(hub.startUpReleases, 1);
    EXPECT_FALSE(hub.black);
    EXPECT_FALSE(BackendUtil::Instance().IsPassMaxTimeLoadAOAInStart());
}

TEST_F(AdvertsTest, TheBannerYieldsToTheRectangleAndToTooManyClicks) {
    Start(kAllOn);
    const auto showing = [&] {
        return std::pair(network->RecordOf(Banner).isShowing, network->RecordOf(Rectangle).isShowing);
    };
    Ads().ShowBannerAd();
    SceneObject& screen = AddObject();
    screen.Add<UiRect>();
    StackLayout& row = screen.Add<StackLayout>();
    screen.Add<MRECShowUI>({.parent = row});
    EXPECT_EQ(showing(), std::pair(false, true));
    EXPECT_EQ(row.settings.align, Anchor::kRight);
    // Hiding the screen takes the rectangle away and brings the banner back, without another call
    // to ShowBannerAd.
    screen.SetActive(false);

    // With a cap of two the banner is still there after no click, one click and two clicks; the
    // third click removes it.
    for (int click = 0; click < 3; ++click) {
        EXPECT_EQ(showing(), std::pair(true, false));
        network->Report(AdEvent::Clicked, Banner);
    }
    EXPECT_EQ(showing(), std::pair(false, false));
}

TEST_F(AdvertsTest, TheHelpersGoOnWithoutAnInterstitialAndNeverCallADeadOwner) {
    Start(kAllOn);
    int calls = 0;
    Adverts::InterstitialThen(hub, "here", [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    RunFrames(2);
    // This call falls within the 40 s after the first interstitial, so it shows nothing and goes
    // straight on to its callback.
    Adverts::InterstitialThen(hub, "here", [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Shown(Interstitial), 1u);

    Adverts::Rewarded(hub, "here", [&] { ++calls; });
    // The owner dies while its advert is running. The callback must then be dropped, and the hub
    // must not be touched after this line.
    hub.Object().DestroyNow();
    RunFrames(2);
    EXPECT_EQ(calls, 2);
}

}  // namespace
