/*
 * Opens and closes the game's popups and buttons on request from other code. Most popups first
 * record their type in the GameManager session, because the popup's buttons act by that type. Two
 * popups are limited by a time before which they may not appear again. The restart and home
 * buttons update the saved progress and leave for the home scene.
 */
#include "ui/gui_manager.h"

#include "data/saves/key_pref.h"
#include "data/saves/pref.h"
#include "data/splash_scene_manager.h"
#include "engine/canvas/label.h"
#include "engine/storage/preferences.h"
#include "flow/session/game_manager.h"
#include "framework/helpers/helper.h"
#include "player/player_controller.h"
#include "services/backend_util.h"
#include "ui/mess_gui.h"

namespace {

using PimEx::Helper::SetAcive;
using TypePopup = GameManager::TypePopup;

constexpr float kWayBackDelaySeconds = 0.5f;

GameManager& Session() { return *Ref(GameManager::Instance()); }

}  // namespace

void GuiManager::OnCreate() {
    SceneSingleton::OnCreate();
    // Done in every scene, before the check below, so that the advert code can reach these screens
    // outside gameplay too.
    AdScreens::Register(*this);
    if (!settings.isGameplay) return;
    ShowJetPackButton(false);
    ShowBlackGUI(false);
    ApplyStarterPackButtonUnlockState();
    // Decided once, at creation. HideKpop is false until the configuration has arrived, while
    // IsABJetpack is remembered from an earlier launch.
    if (BackendUtil::Instance().HideKpop()) SetAcive(settings.shopBtn, false);
    if (BackendUtil::Instance().IsABJetpack()) SetAcive(settings.buttonJetpack, false);
}

void GuiManager::OnFrame() {
    const GameManager* session = GameManager::Instance();
    if (!settings.isGameplay || !session || !settings.txtTimePlay) return;
    const float played = session->TimePlayGame();
    // The label is rewritten only when the whole second changes: going from 61.4 to 61.9 leaves it
    // alone, and reaching 62.0 updates it.
    if (std::exchange(_shownSeconds, FloorToInt(played)) == FloorToInt(played)) return;
    settings.txtTimePlay->SetText(PimEx::Helper::SecondsToTimeFormat(played));
}

void GuiManager::ShowReviveGUI() {
    Session().SetTypePopupAds(TypePopup::Revive);
    settings.reviveGUI->SetActive(true);
}

void GuiManager::ShowReviveGuessGUI() {
    Session().SetTypePopupAds(TypePopup::ReviveGuess);
    settings.reviveGuessGUI->SetActive(true);
}

void GuiManager::ShowCpBackGUI() {
    // With a spacing of 10 s, a popup offered at time 100 makes calls before 110 return here,
    // without vibration or a change of type.
    if (_currentTimeShowCpBack > Time::Now()) return;
    GameManager& session = Session();
    session.Vibrate();
    _currentTimeShowCpBack = Time::Now() + (session.IsJumpEvolutionMode() ? settings.timeBetweenCpBackGUIEvolution
                                                                          : settings.timeBetweenCpBackGUI);
    session.SetTypePopupAds(TypePopup::CpBack);
    StartRoutine(OfferWayBack());
}

Routine GuiManager::OfferWayBack() {
    co_await Seconds{kWayBackDelaySeconds};
    // The player may have died during the wait. The offer is then dropped, though its spacing has
    // already started to run.
    if (Test::PlayerController::Instance().IsDie()) co_return;
    // The buttons go by this, and a checkpoint's popup may have come and gone during the wait.
    Session().SetTypePopupAds(TypePopup::CpBack);
    settings.cpBackGUI->SetActive(true);
}

void GuiManager::ShowCpBackTeleGUI() {
    Session().SetTypePopupAds(TypePopup::CpBackTele);
    Session().LogDead();
    settings.cpBackTeleGUI->SetActive(true);
}

void GuiManager::ShowCheckPointGUI(bool isShow) {
    // The type is set on hiding as well, and the controls are always switched the opposite way to
    // the popup.
    Session().SetTypePopupAds(TypePopup::CheckPoint);
    settings.checkPointGUI->SetActive(isShow);
    ActiveController(!isShow);
}

void GuiManager::ShowEndGUI() {
    Session().SetIsPlaying(false);
    settings.endGUI->SetActive(true);
}

void GuiManager::ShowJetpackGUI() {
    // A refusal by the player controller does not start the spacing, so the next request can still
    // succeed.
    if (!Test::PlayerController::Instance().CanShowJetpackGUI() || _currentTimeShowPopupJetpack > Time::Now()) return;
    _currentTimeShowPopupJetpack = Time::Now() + settings.timeBetweenJetpackGUI;
    SetAcive(BackendUtil::Instance().IsABJetpack() ? settings.jetpackGUIAB : settings.jetpackGUI, true);
}

void GuiManager::ShowJetpackWalkGUI(bool isShow) { SetAcive(settings.jetPackWalkGUI, isShow); }

// The jump and jetpack buttons replace each other; exactly one is meant to be active after each
// call.
void GuiManager::ShowJetPackButton(bool show) {
    SetAcive(settings.btnJump, !show);
    SetAcive(settings.btnJetPack, show);
}

void GuiManager::SetJetpackCountShow(int count) {
    _jetpackCountShow = count;
    // Only ever shows the button. A later, lower count does not hide it again.
    if (count >= settings.jetpackCountNeedShow) SetAcive(settings.btnChange, true);
}

void GuiManager::ShowPopupBonusTime() {
    const GameManager* session = GameManager::Instance();
    // The popup is checked before time is stopped, because without it there would be no close
    // button to start time again.
    if (!session || !session->IsJumpEvolutionMode() || !settings.popupBonusTime) return;
    Time::SetScale(0);
    settings.popupBonusTime->SetActive(true);
}

void GuiManager::ButtonClosePopupBonusTime() {
    // Any other way of closing this popup must also restore the scale, or the game stays frozen.
    Time::SetScale(1);
    SetAcive(settings.popupBonusTime, false);
}

void GuiManager::ShowStarterPackUI() { SetAcive(settings.starterPackUI, true); }

void GuiManager::ShowRemoveAdsUI() { SetAcive(settings.removeAdsUI, true); }

void GuiManager::ApplyStarterPackButtonUnlockState() {
    // A preference that was never saved reads as 0 and keeps the button hidden.
    SetAcive(settings.btnStarterPack, Preferences::GetInt(KeyPref::KEY_FINISH_FIRST_EVOLVE_FOR_STARTER_PACK_BTN) != 0);
}

void GuiManager::ShowMess(std::string_view mess) {
    if (settings.messGUI) settings.messGUI->ShowMess(mess);
}

void GuiManager::ShowAdsBreakMess(bool isShow) { SetAcive(settings.adsBreakMess, isShow); }

void GuiManager::ShowWifiSetting() { SetAcive(settings.wifiSetting, true); }

void GuiManager::ShowBlackGUI(bool isShow) { SetAcive(settings.blackGUI, isShow); }

void GuiManager::HideShopMapGUI() { SetAcive(settings.chooseMap, false); }

void GuiManager::ActiveController(bool isActive) { SetAcive(settings.controller, isActive); }

void GuiManager::ActiveTextBottomLayer(bool active) {
    if (settings.txtTimePlay) settings.txtTimePlay->Object().SetActive(active);
}

void GuiManager::ButtonRestart() {
    // The saturating sum stays at the largest integer instead of overflowing.
    Pref::SetCountPlay(SaturatingAdd(Pref::CountPlay(), 1));
    // Read before ButtonHome asks for another scene, so that the progress is changed for the map
    // being left.
    const SceneType scene = SplashSceneManager::Instance().CurrentScene();
    Pref::SetMapCompleted(scene, true);
    Pref::ResetCheckpointsExceptMaxForScene(scene);
    Session().SetTimePlayGame(0);
    ButtonHome();
}

void GuiManager::ButtonHome() { SplashSceneManager::Instance().LoadSence(SceneType::Home); }
