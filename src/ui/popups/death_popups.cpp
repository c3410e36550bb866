/*
 * Answers the decline buttons of the popups that follow a death or a fall, and the accept button
 * of the shield offer.
 */
#include "ui/popups/death_popups.h"

#include "flow/session/game_manager.h"
#include "services/adverts.h"

void ReviveGUI::BtnNoThanks() {
    Time::SetScale(1);
    Adverts::InterstitialThen(*this, AnalyticsEventMKTEnum::popup_revive_no_thank, [this] {
        GameManager::Instance()->Respawn();
        Object().SetActive(false);
    });
}

void CpBackGUI::BtnNoThanks() {
    Time::SetScale(1);
    Adverts::InterstitialThen(*this, AnalyticsEventMKTEnum::popup_backCp_no_thank,
                              [this] { Object().SetActive(false); });
}

void CpBackTele::BtnClose() {
    // Unlike the two declines above, this one leaves the time scale alone.
    Adverts::InterstitialThen(*this, AnalyticsEventMKTEnum::popup_backCp_Die, [this] {
        GameManager::Instance()->RestartFromFirstCheckPoint();
        Object().SetActive(false);
    });
}

// Nothing here closes the popup; its object is handed over with the request.
void ShieldGUI::ButtonGetIt() { GameManager::Instance()->BtnRevive(Object()); }
