// How the driver gets about.

#include "flow/session/game_manager.h"
#include "player/player_controller.h"
#include "playtest/game_driver.h"

namespace {

/// Long enough for a start-up without a server, or a death and its popups.
constexpr double kPatienceSeconds = 30;
constexpr double kGlanceSeconds = 0.1;

}  // namespace

void GameDriver::ReachHome() {
    for (const double start = SecondsRun(); SecondsRun() - start < kPatienceSeconds; Wait(kGlanceSeconds)) {
        if (Advert()) {
            CloseAdvert();
        } else if (HasButton("Home/Settings")) {
            return;
        } else if (HasButton("Hud/Home")) {
            Tap("Hud/Home");
        } else {
            CloseSomething();
        }
    }
    throw DriverError(fmt::format("found no way home from {}", SceneName()));
}

void GameDriver::Open(std::string_view map) {
    ReachHome();
    // The cards take their places, and any popup opens, in the screen's first frames.
    Wait(kGlanceSeconds);
    ReachHome();
    const std::string card = fmt::format("Maps/{}", map);
    const auto watchFor = [this](const std::string& unlock) {
        Tap(unlock);
        WaitUntil([this] { return Advert().has_value(); }, 1);
        CloseAdvert();
    };
    if (const std::string cover = card + "/AdsLock/Unlock"; HasButton(cover)) {
        watchFor(cover);
        Wait(kGlanceSeconds);
    }
    if (const std::string unlock = card + "/LockParent/ButtonUnlock"; HasButton(unlock)) {
        watchFor(unlock);
    } else {
        Tap(card);
    }
    if (!WaitUntil([&] { return SceneName() == map; })) throw DriverError(fmt::format("{} did not open", map));
    Wait(kGlanceSeconds);
}

void GameDriver::Place(Vec3 position) {
    const GameManager* session = GameManager::Instance();
    if (!session) throw DriverError("there is no player here");
    session->Player()->Object().SetPosition(position).SkipInterpolation();
    // Ends any fall or jump, and lets the feet settle on what is just below them.
    session->Player()->SetVerticalVelocity(-1);
}
