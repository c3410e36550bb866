/*
 * Loads Home in the background while a bar fills, and holds back its activation until the bar is
 * nearly full and the start-up advert no longer has to be waited for. Load runs the steps in
 * order: data, a pause, the scene, then Finish. ReadyFinish, called by the advert event or by the
 * time limit, sets the flag that the loop checks on each frame.
 */
#include "flow/loading/first_scene_load.h"

#include "data/saves/pref.h"
#include "data/splash_scene_manager.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"
#include "flow/loading/loading_support.h"
#include "services/ads_util.h"
#include "services/backend_util.h"
#include "services/service_events.h"

namespace {

constexpr float kAlmostFull = 0.99f;
constexpr float kAdvertWaitSeconds = 8;
constexpr float kLastFillSeconds = 0.25f;
constexpr float kFullBarSeconds = 0.05f;

}  // namespace

void FirstSceneLoad::OnEnable() {
    MessageBus::Subscribe<AdsOAFirstEvent>(*this, [this](const AdsOAFirstEvent&) { ReadyFinish(); });
}

void FirstSceneLoad::OnDisable() { MessageBus::Unsubscribe<AdsOAFirstEvent>(*this); }

void FirstSceneLoad::OnFirstFrame() {
    Pref::SetRemoveAdsUIPromptAllowedThisEntry(true);
    StartRoutine(Load());
}

Routine FirstSceneLoad::Load() {
    settings.bar->SetFillAmount(0);
    co_await WaitForData();
    const Seconds pause{_dataLoaded ? Loading::kPauseAfterDataSeconds : Loading::kPauseAfterTimeoutSeconds};
    co_await pause;

    _async = Scenes::LoadInBackground(SplashSceneManager::Instance().SceneSO().GetSceneName(SceneType::Home));
    if (!_async) co_return;
    // Holds the loaded scene back until Finish allows it, so Home cannot replace this screen while
    // the bar or the advert is still running.
    _async->allowActivation = false;

    while (true) {
        AdvanceBar();
        // Measured from OnCreate, so the wait for data and the pause count towards the eight
        // seconds.
        if (Time::Now() - _sceneLoadedAt > kAdvertWaitSeconds &&
            BackendUtil::Instance().IsPassMaxTimeLoadAOAInStart()) {
            ReadyFinish();
        }
        if (_readyToFinish && _displayProgress >= kAlmostFull) break;
        co_await NextFrame{};
    }
    co_await Finish();
}

Routine FirstSceneLoad::WaitForData() {
    // Fixed before either wait, so time spent waiting for the manager is taken from the
    // catalogue's share.
    const float deadline = Time::Now() + settings.dataTimeout;
    while (!Loading::AccessoryManagerExists()) co_await NextFrame{};
    while (!Loading::IsCatalogueLoaded() && Time::Now() < deadline) co_await NextFrame{};
    _dataLoaded = Loading::IsCatalogueLoaded();
}

void FirstSceneLoad::AdvanceBar() {
    const float target =
        _async->progress >= SceneLoad::kReady ? kAlmostFull : Clamp01(_async->progress / SceneLoad::kReady);
    // The speed caps the bar even when the load is instant: at 0.3 a second, reaching 0.99 takes
    // about 3.3 seconds.
    _displayProgress = MoveTowards(_displayProgress, target, settings.fakeFillSpeed * Time::Delta());
    settings.bar->SetFillAmount(_displayProgress);
    Loading::ShowPercent(settings.progressText.Get(), _displayProgress);
}

Routine FirstSceneLoad::Finish() {
    AdsUtil::Instance().SetIsAOAInOpen(true);
    // Only the very first launch is spared the start-up advert.
    AdsUtil::Instance().SetIsFirstTimeLogin(false);
    // Runs the bar's last stretch to full; the label follows only once the tween has ended.
    const Tween fill = Tweens::Fill(*settings.bar, 1, kLastFillSeconds);
    while (fill.IsActive()) co_await NextFrame{};
    Loading::ShowPercent(settings.progressText.Get(), 1);
    co_await Seconds{kFullBarSeconds};
    _async->allowActivation = true;
    AdsUtil::Instance().ShowBannerAd();
}
