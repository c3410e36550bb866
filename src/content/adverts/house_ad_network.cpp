/*
 * Plays the part of an advert network with one slot per format. Load marks a slot ready a frame
 * later, and Show spends that to open a full-screen advert, while banners and rectangles are built
 * on Show without needing a load. RunFullScreen then queues itself frame by frame until
 * CloseFullScreen destroys the advert and thaws the engine. Listeners hear of it all through
 * Report.
 */
#include "content/adverts/house_ad_network.h"

#include <algorithm>
#include <limits>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/online/next_frame.h"
#include "engine/online/remote_config.h"
#include "engine/scene/scene.h"

namespace {

constexpr int kAboveAllScreens = 10'000;
/// The configuration's seconds after launch in which the network has no interstitial to give.
constexpr std::string_view kQuietStartKey = "first_interstitial_after";

/// A number or a text holding one, whole or not: a configuration written by a tool may well say 90.0. One beyond any
/// float keeps the quiet for good.
float QuietStartSeconds() {
    const Result<Json> seconds = Json::Parse(RemoteConfig::Default().GetString(kQuietStartKey));
    constexpr double kLongest = std::numeric_limits<float>::max();
    // The clamp must precede the cast, as converting a double outside float's range is undefined.
    // 1e300 becomes the largest float, a time that is never reached. Text that does not parse
    // gives 0, so no quiet.
    return seconds ? static_cast<float>(std::clamp(seconds->AsDouble(0), -kLongest, kLongest)) : 0;
}

}  // namespace

void HouseAdNetwork::Initialize(std::function<void()> done) {
    _firstInterstitialAt = QuietStartSeconds();
    CallNextFrame(std::move(done));
}

bool HouseAdNetwork::IsReady(AdFormat format) const {
    // Loading carries on during the quiet. With 90 configured, an interstitial loaded at 5 seconds
    // is offered from 90 on.
    if (format == AdFormat::Interstitial && Time::Now() < _firstInterstitialAt) return false;
    return _slots[static_cast<std::size_t>(format)].ready;
}

SceneObject& HouseAdNetwork::Screen() {
    // Lives in the persistent scene, so adverts survive a change of scene.
    if (!_screen) _screen = Canvas::AddScreen(Scenes::Persistent().Root(), "Adverts", kAboveAllScreens);
    return *_screen;
}

void HouseAdNetwork::Report(AdEvent event, AdFormat format, const std::string& error) {
    const Slot& slot = SlotOf(format);
    reported.Raise(event, {format, slot.unitId, slot.placement, "House", 0}, error);
}

void HouseAdNetwork::Load(AdFormat format, const std::string& unitId) {
    SlotOf(format).unitId = unitId;
    CallNextFrame([this, format] {
        SlotOf(format).ready = true;
        Report(AdEvent::Loaded, format);
    });
}

void HouseAdNetwork::Show(AdFormat format, const std::string& placement) {
    if (!IsFullScreen(format)) return ShowView(format);

    // The load is spent even if another advert is in the way, so a further attempt needs a new
    // Load.
    const bool wasReady = std::exchange(SlotOf(format).ready, false);
    SlotOf(format).placement = placement;
    if (wasReady && !_showing) {
        ShowFullScreen(format);
    } else {
        // Put off by a frame, so that the caller does not hear of the failure inside its own call
        // to Show.
        CallNextFrame([this, format] { Report(AdEvent::DisplayFailed, format, "not loaded, or another is showing"); });
    }
}

// The two views have one size and place each, chosen to keep clear of the controls, so the options are not needed.
void HouseAdNetwork::CreateView(AdFormat format, const std::string& unitId, const AdViewOptions&) {
    SlotOf(format).unitId = unitId;
}

void HouseAdNetwork::ShowView(AdFormat format) {
    Ref<SceneObject>& view = SlotOf(format).view;
    // A destroyed view reads as empty here, which is why HideView need not clear the slot and a
    // later Show builds a fresh one.
    if (view) return;
    view = format == AdFormat::Banner ? AdvertViews::AddBanner(Screen(), _turn++)
                                      : AdvertViews::AddRectangle(Screen(), _turn++);
    // First among its siblings, so it lies behind a full-screen advert on the same canvas.
    view->SetSiblingIndex(0);
    Report(AdEvent::RevenuePaid, format);
}

void HouseAdNetwork::HideView(AdFormat format) {
    if (const Ref<SceneObject> view = SlotOf(format).view) view->DestroyNow();
}

void HouseAdNetwork::MoveView(AdFormat format, int x, int y) {
    if (const Ref<SceneObject> view = SlotOf(format).view) view->SetPosition(Vec3(x, y, 0));
}

void HouseAdNetwork::ShowFullScreen(AdFormat format) {
    _showing = format;
    _secondsShown = 0;
    _fullScreen = AdvertViews::AddFullScreen(Screen(), _turn++);
    _fullScreen.close->clicked.Connect(*_fullScreen.root, [this] { CloseFullScreen(); });
    Engine::Current().SetFrozen(true);
    CallNextFrame([this, format] {
        Report(AdEvent::Displayed, format);
        Report(AdEvent::RevenuePaid, format);
        RunFullScreen();
    });
}

void HouseAdNetwork::RunFullScreen() {
    if (!_showing) return;
    const bool rewarded = _showing == AdFormat::Rewarded;
    const float length = rewarded ? kRewardSeconds : kCloseSeconds;
    // Wall time, because the engine is frozen meanwhile.
    _secondsShown += Time::WallDelta();
    // Rounded up, so the countdown never shows 0: a rewarded advert reads 3 at 0.4 seconds, since
    // 2.6 rounds to 3, and the close button appears once the full 3 have passed.
    const int secondsLeft = CeilToInt(length - _secondsShown);

    _fullScreen.Animate(_secondsShown);
    _fullScreen.timeBar->SetFillAmount(_secondsShown / length);
    if (secondsLeft > 0) {
        _fullScreen.status->SetText(fmt::format("{} in {}", rewarded ? "Reward" : "Close", secondsLeft));
    } else {
        _fullScreen.status->SetText(rewarded ? "Reward earned! Close to collect" : "Close to carry on");
        _fullScreen.close->Object().SetActive(true);
    }
    // Holds on to this advert's own root. If another advert has opened by the next frame, _showing
    // is set again, but the old root is gone and this loop ends instead of counting the new one's
    // time twice.
    CallNextFrame([this, root = _fullScreen.root] {
        if (root) RunFullScreen();
    });
}

void HouseAdNetwork::CloseFullScreen() {
    // Cleared first, so a second call does nothing and a listener may open the next advert from
    // within a report. The engine is thawed before the reports for the same reason: thawing
    // afterwards would undo that advert's freeze.
    const auto showing = std::exchange(_showing, std::nullopt);
    if (!showing) return;
    const AdFormat format = *showing;
    _fullScreen.root->DestroyNow();
    Engine::Current().SetFrozen(false);
    // The reward is handed over only now, so that the player sees it arrive. Whatever it throws, the advert ends.
    if (format == AdFormat::Rewarded) RunGuarded([&] { Report(AdEvent::RewardReceived, format); });
    Report(AdEvent::Hidden, format);
}
