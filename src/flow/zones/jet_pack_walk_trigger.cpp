/*
 * Decides what a full bar brings: the popup, a flight that counted adverts have already earned, or
 * a rewarded advert. The popup setting is tested first, so the other two are reached only while
 * popups are off. The advert count is kept in GuiManager and not in the zone, so it is read afresh
 * each time. A counted advert is stored there first, then shown on the label, then measured
 * against the number needed.
 */
#include "flow/zones/jet_pack_walk_trigger.h"

#include "engine/canvas/label.h"
#include "flow/session/game_manager.h"
#include "framework/helpers/helper.h"
#include "services/adverts.h"
#include "services/backend_util.h"
#include "ui/gui_manager.h"

namespace {

/// True when the adverts watched in this scene were enough.
bool FlyIfEarned() {
    const GuiManager& gui = GuiManager::Instance();
    if (gui.JetpackCountShow() < gui.settings.jetpackCountNeedShow) return false;
    // Whatever speed time ran at, the flight starts at normal speed.
    Time::SetScale(1);
    if (GameManager* game = GameManager::Instance()) game->ForceJetpack();
    return true;
}

}  // namespace

void JetPackWalkTrigger::OnFirstFrame() {
    const BackendUtil& backend = BackendUtil::Instance();
    if (backend.HideKpop()) Object().SetActive(false);
    if (settings.panel.txtAds) settings.panel.txtAds->Object().SetActive(backend.IsABJetpack());
    ShowCount();
    Connect(settings.panel.fill, settings.panel.timeFill);
    if (backend.IsShowPopupWalk()) PimEx::Helper::SetAcive(settings.panel.mainUI, false);
}

void JetPackWalkTrigger::OnPlayerLeft() {
    gauge.Leave();
    if (GuiManager* gui = GuiManager::Current()) gui->ShowJetpackWalkGUI(false);
}

void JetPackWalkTrigger::OnFilled() {
    const BackendUtil& backend = BackendUtil::Instance();
    if (backend.IsShowPopupWalk()) {
        PimEx::Helper::SetAcive(settings.panel.mainUI, false);
        return GuiManager::Instance().ShowJetpackWalkGUI(true);
    }
    // Comes before the advert: with 3 needed and 3 counted, the flight starts and no further
    // advert is asked for.
    if (FlyIfEarned()) return;

    // Here an advert only adds one to the count; in the other branch a single advert grants the
    // jetpack and the count stays as it is.
    if (backend.IsABJetpack()) {
        Adverts::Rewarded(*this, AnalyticsEventMKTEnum::popup_jetpack_get, [this] { CountAdvert(); });
    } else {
        Adverts::Rewarded(*this, AnalyticsEventMKTEnum::btn_booster_jetpack_walk, [] {
            if (GameManager* game = GameManager::Instance()) game->GrantJetpackAfterRewardedAd();
        });
    }
}

void JetPackWalkTrigger::ShowCount() const {
    if (!settings.panel.txtAds) return;
    const GuiManager& gui = GuiManager::Instance();
    settings.panel.txtAds->SetText(fmt::format("{}/{}", gui.JetpackCountShow(), gui.settings.jetpackCountNeedShow));
}

void JetPackWalkTrigger::CountAdvert() {
    GuiManager& gui = GuiManager::Instance();
    gui.SetJetpackCountShow(gui.JetpackCountShow() + 1);
    ShowCount();
    // A reward that comes in late may find the game held still by a popup; the flight is earned all the same, and
    // the zone gives it for nothing the next time.
    if (Time::Scale() > 0) FlyIfEarned();
}
