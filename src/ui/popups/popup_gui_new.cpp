/*
 * Holds the no-thanks button back on each opening and, when it is pressed, declines the offer that
 * the session reports. OnEnable hides the button and starts the wait, and OnDisable hides it
 * again. The skip and the respawn run as callbacks of the interstitial.
 */
#include "ui/popups/popup_gui_new.h"

#include "flow/session/game_manager.h"
#include "framework/helpers/helper.h"
#include "services/adverts.h"

void PopupGUINew::BtnNoThanks() {
    switch (GameManager::Instance()->TypePopupAds()) {
        case GameManager::TypePopup::CpBack:
            return Adverts::InterstitialThen(*this, AnalyticsEventMKTEnum::popup_backCp_no_thank, [this] { OnSkip(); });
        case GameManager::TypePopup::Revive:
            return Adverts::InterstitialThen(*this, AnalyticsEventMKTEnum::popup_revive_no_thank,
                                             [this] { OnRevive(); });
        default:
            return Adverts::InterstitialThen(*this, "");
    }
}

void PopupGUINew::OnEnable() {
    PimEx::Helper::SetAcive(settings.btnNoThanks, false);
    // A wait still running from an earlier opening would show the button too early in this one.
    _delay.Stop();
    _delay = StartRoutine(ShowNoThanks());
    if (settings.pauseGame) Time::SetScale(0);
}

void PopupGUINew::OnDisable() {
    if (settings.pauseGame) Time::SetScale(1);
    PimEx::Helper::SetAcive(settings.btnNoThanks, false);
}

Routine PopupGUINew::ShowNoThanks() {
    // The wait has to be in real time: with pauseGame the scale is zero, and a scaled wait would
    // not end.
    co_await RealSeconds{settings.time};
    PimEx::Helper::SetAcive(settings.btnNoThanks, true);
}

void PopupGUINew::OnSkip() {
    // Needed here as well, since OnDisable restores the scale only under pauseGame.
    Time::SetScale(1);
    Object().SetActive(false);
}

void PopupGUINew::OnRevive() {
    Time::SetScale(1);
    GameManager::Instance()->Respawn();
    Object().SetActive(false);
}
