#include "ui/offers/jetpack_offers.h"

#include "engine/canvas/label.h"
#include "flow/session/game_manager.h"
#include "services/adverts.h"
#include "ui/gui_manager.h"

namespace {

GameManager& Session() { return *Ref(GameManager::Instance()); }

bool IsJetpackEarned() {
    const GuiManager& gui = GuiManager::Instance();
    return gui.JetpackCountShow() >= gui.settings.jetpackCountNeedShow;
}

}  // namespace

void JetpackGUI::ButtonGetIt() {
    Time::SetScale(1);
    Session().JetPack(Object(), false);
}

void JetpackGUI::ButtonGetAB() {
    // The reward may come in after the advert has closed and the offer has been turned down: it still counts, and
    // so may unlock the switch, but the flight and the end of the pause are only for an offer that is still open, or
    // the game would go on beneath whatever popup is up by then.
    Adverts::Rewarded(*this, AnalyticsEventMKTEnum::popup_jetpack_get, [this] {
        GuiManager& gui = GuiManager::Instance();
        gui.SetJetpackCountShow(gui.JetpackCountShow() + 1);
        ShowCount();
        if (!IsJetpackEarned() || !Object().IsActive()) return;
        Time::SetScale(1);
        ButtonUseIt();
    });
}

void JetpackGUI::ButtonUseIt() {
    Session().ForceJetpack();
    Object().SetActive(false);
}

void JetpackGUI::ButtonClose() {
    Time::SetScale(1);
    Adverts::InterstitialThen(*this, AnalyticsEventMKTEnum::popup_jetpack_get_no_thank,
                              [this] { Object().SetActive(false); });
}

void JetpackGUI::OnEnable() {
    Time::SetScale(0);
    if (!settings.btnGetIt || !settings.btnUseNow) return;
    settings.btnUseNow->SetActive(IsJetpackEarned());
    settings.btnGetIt->SetActive(!IsJetpackEarned());
    ShowCount();
}

void JetpackGUI::ShowCount() const {
    const GuiManager& gui = GuiManager::Instance();
    if (!settings.txtAds) return;
    settings.txtAds->SetText(fmt::format("{}/{}", gui.JetpackCountShow(), gui.settings.jetpackCountNeedShow));
}

void JetpackWalkGUI::ButtonGetIt() {
    Adverts::Rewarded(*this, AnalyticsEventMKTEnum::btn_booster_jetpack_walk, [this] {
        Object().SetActive(false);
        Session().GrantJetpackAfterRewardedAd();
    });
}
