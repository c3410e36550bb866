#pragma once

#include <string_view>

#include "framework/singletons/scene_singleton.h"
#include "services/ad_screens.h"

class GetCupGUI;
class Label;
class MessGUI;
class ShopStairGUI;

/// The screen hub of a map: switches the display's buttons and the popups on and off for everyone else, and spaces
/// out the offers.
class GuiManager final : public PimEx::SceneSingleton<GuiManager>, public AdScreens {
public:
    struct Settings {
        bool isGameplay = true;  ///< Off outside a map, where there are no controls and no play time.
        int jetpackCountNeedShow = 4;
        float timeBetweenCpBackGUI = 5;
        float timeBetweenCpBackGUIEvolution = 15;
        float timeBetweenJetpackGUI = 10;

        // The heads-up display.
        Ref<Label> txtTimePlay;
        Ref<SceneObject> gameplayGUI;
        Ref<SceneObject> controller;  ///< The root of the on-screen controls.
        Ref<SceneObject> btnJump;
        Ref<SceneObject> btnJetPack;     ///< The up and down controls that replace the jump button in flight.
        Ref<SceneObject> btnChange;      ///< Switches to the jetpack and back.
        Ref<SceneObject> buttonJetpack;  ///< The jetpack booster.
        Ref<SceneObject> shopBtn;
        Ref<SceneObject> btnStarterPack;
        Ref<MessGUI> messGUI;

        // The popups' roots.
        Ref<SceneObject> reviveGUI;
        Ref<SceneObject> reviveGuessGUI;
        Ref<SceneObject> cpBackGUI;
        Ref<SceneObject> cpBackTeleGUI;
        Ref<SceneObject> checkPointGUI;
        Ref<SceneObject> endGUI;
        Ref<SceneObject> jetpackGUI;
        Ref<SceneObject> jetpackGUIAB;
        Ref<SceneObject> jetPackWalkGUI;
        Ref<SceneObject> popupBonusTime;
        Ref<SceneObject> popupShop;
        Ref<SceneObject> chooseMap;
        Ref<SceneObject> starterPackUI;
        Ref<SceneObject> removeAdsUI;
        Ref<SceneObject> adsBreakMess;
        Ref<SceneObject> wifiSetting;
        Ref<SceneObject> blackGUI;
        Ref<ShopStairGUI> shopStairPanel;
        Ref<GetCupGUI> getCupPanel;
    } settings;

    void ShowReviveGUI();
    void ShowReviveGuessGUI();
    /// Half a second later, unless the last offer was too recent or the player has died by then.
    void ShowCpBackGUI();
    void ShowCpBackTeleGUI();
    void ShowCheckPointGUI(bool isShow);
    void ShowEndGUI();

    /// Unless the player has the offers switched off or the last one was too recent.
    void ShowJetpackGUI();
    void ShowJetpackWalkGUI(bool isShow);
    void ShowJetPackButton(bool show);
    /// Rewarded jetpack adverts watched in this scene. Enough of them switch the change button on for good.
    int JetpackCountShow() const { return _jetpackCountShow; }
    void SetJetpackCountShow(int count);

    void ShowPopupBonusTime();
    void ButtonClosePopupBonusTime();
    void ShowStarterPackUI();
    void ShowRemoveAdsUI();
    void ApplyStarterPackButtonUnlockState();

    void ShowMess(std::string_view mess);
    void ShowAdsBreakMess(bool isShow);
    void ShowWifiSetting() override;
    void ShowBlackGUI(bool isShow) override;
    void HideShopMapGUI() override;
    void ActiveController(bool isActive);
    void ActiveTextBottomLayer(bool active);
    void ActiveTextTopLayer(bool /*active*/) {}

    /// Leaves the map as finished.
    void ButtonRestart();
    void ButtonHome();

private:
    void OnCreate() override;
    void OnFrame() override;
    Routine OfferWayBack();

    int _jetpackCountShow = 0;
    float _currentTimeShowCpBack = 0;
    float _currentTimeShowPopupJetpack = 0;
    int _shownSeconds = -1;
};
