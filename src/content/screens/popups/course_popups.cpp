/*
 * Builds six popups for the events of a course and stores each root in the hub's settings. A
 * popup's buttons call either a small component on its own root or, through Asks, an operation of
 * the session that receives the popup. Opening is left to whoever reads the hub's settings, except
 * that the course's finish trigger is connected here to the hub's end screen.
 */
#include "content/screens/popups/course_popups.h"

#include "content/scenes/map_scene.h"
#include "content/screens/kit/kit.h"
#include "content/screens/popups/offer_popup.h"
#include "data/catalogues/model_so.h"
#include "flow/session/game_manager.h"
#include "flow/triggers/box_event_trigger.h"
#include "framework/motion/attention_anims.h"
#include "ui/gui_manager.h"
#include "ui/hub_relays.h"
#include "ui/popups/check_point_gui.h"
#include "ui/popups/death_popups.h"
#include "ui/popups/popup_gui.h"
#include "ui/popups/popup_gui_new.h"

namespace Screens {
namespace {

using namespace Kit;

// Handed to PopupGUI together with the lemon ring, so the ring and the closing time run from one
// value.
constexpr float kWayBackSeconds = 8;

/// Binds a button to one of the session's operations that hide the popup once they are done.
void Asks(Button& button, GameManager& session, void (GameManager::*operation)(SceneObject&), SceneObject& popup) {
    // The popup is captured by reference, which holds because each button passed in belongs to the
    // popup it is passed with. The operation is a member pointer, so one helper serves any session
    // method that takes a SceneObject.
    button.clicked.Connect(popup, [session = Ref(&session), operation, &popup] { (*session.*operation)(popup); });
}

SceneObject& AddFlag(SceneObject& stage) {
    SceneObject& flag = Group(stage, "Flag");
    Plate(flag, "Pad", Center(-22, -70, 132, 36), kCream, kRound);
    Glyph(flag, "icons/flag", Center(18, 6, 176, 176), kInk, kGreen.top);
    Picture(flag, "icons/star", Center(12, 30, 52, 52));
    return flag;
}

// Each answer has its own component on the same root: respawning goes to ReviveGUI, and the advert
// goes to ShieldGUI.
SceneObject& AddRevive(MapScreens& screens) {
    const OfferParts popup =
        AddOfferPopup(screens.popups, "Revive", {"Oops!", "Revive right here, with a shield?", kPink});
    Sticker(popup.stage, "icons/shield", Fill());
    TextButton(popup.buttons, "Close", "Respawn", kOfferButton, kBlue)
        .clicked.Connect(popup.root.Add<ReviveGUI>(), &ReviveGUI::BtnNoThanks);
    AdvertButton(popup.buttons, "Get", "Revive", kOfferButton)
        .clicked.Connect(popup.root.Add<ShieldGUI>(), &ShieldGUI::ButtonGetIt);
    return popup.root;
}

SceneObject& AddGuessRevive(MapScreens& screens) {
    // The last two values replace the default sky colours, top first. Here both answers go to the
    // session, so the root needs no component of its own.
    const OfferParts popup =
        AddOfferPopup(screens.popups, "ReviveGuess",
                      {"Out of hearts!", "Refill your hearts and carry on?", kPink, 0xA070FF, 0xF0D4FF});
    Sticker(popup.stage, "icons/life", Fill());
    Asks(TextButton(popup.buttons, "Close", "Start over", kOfferButton, kBlue), screens.session,
         &GameManager::BtnNoThanksReviveGuess, popup.root);
    Asks(AdvertButton(popup.buttons, "Get", "Refill", kOfferButton), screens.session, &GameManager::BtnReviveGuess,
         popup.root);
    return popup.root;
}

SceneObject& AddWayBack(MapScreens& screens) {
    const OfferParts popup =
        AddOfferPopup(screens.popups, "CpBack", {"What a fall!", "Go back up to your checkpoint?"});
    AddFlag(popup.stage);
    TextButton(popup.buttons, "Close", "No thanks", kOfferButton, kBlue)
        .clicked.Connect(popup.root.Add<CpBackGUI>(), &CpBackGUI::BtnNoThanks);
    Asks(AdvertButton(popup.buttons, "Get", "Go back", kOfferButton), screens.session, &GameManager::BtnTeleport,
         popup.root);

    // The countdown is a ring that runs down round the cross.
    Image& timeLeft = Box(Box(popup.panel, TopRight(15, 8, 86, 86), kInk).Object(), Fill(3), kLemon);
    timeLeft.settings.fillFrom = Image::FillFrom::CounterClockwise;
    Button& skip = RoundButton(popup.panel, "Skip", "icons/cross", TopRight(15, 8, 58, 58), kRed);
    // The countdown and the late cross belong to two separate components on the same root:
    // PopupGUI takes the time and the ring, PopupGUINew takes the cross and the pause.
    popup.root.Add<PopupGUI>({.timeToClose = kWayBackSeconds, .fill = timeLeft});
    // The cross comes a moment after the offer, so that the offer is seen; "No thanks" is there from the start.
    skip.clicked.Connect(popup.root.Add<PopupGUINew>({.btnNoThanks = skip.Object(), .pauseGame = true}),
                         &PopupGUINew::BtnNoThanks);
    return popup.root;
}

SceneObject& AddTeleportBack(MapScreens& screens) {
    const OfferParts popup = AddOfferPopup(screens.popups, "CpBackTele",
                                           {"Lost!", "Return to your last checkpoint?", kPink, 0xA070FF, 0xF0D4FF});
    AddFlag(popup.stage);
    TextButton(popup.buttons, "Close", "Start over", kOfferButton, kBlue)
        .clicked.Connect(popup.root.Add<CpBackTele>(), &CpBackTele::BtnClose);
    Asks(AdvertButton(popup.buttons, "Get", "Go back", kOfferButton), screens.session, &GameManager::BtnTeleport,
         popup.root);
    return popup.root;
}

SceneObject& AddCheckPoint(MapScreens& screens) {
    const OfferParts popup =
        AddOfferPopup(screens.popups, "CheckPoint", {"Checkpoint!", "Well done, your progress is saved!"});
    Button& ok = TextButton(popup.buttons, "Close", "OK", kOfferButton);
    // A row inside the answer row: 268 + 20 + 268 = 556 fills the full width. OK and this row are
    // therefore alternatives; side by side they would need 268 + 20 + 556 = 844.
    SceneObject& offer = Row(popup.buttons, Sized(556, 78), 20);
    Button& decline = TextButton(offer, "Close", "No thanks", kOfferButton, kBlue);
    Button& get = AdvertButton(offer, "Get", "Get skin", kOfferButton);

    // The stage holds both a character picture, still empty, and the flag, and the component gets
    // both to choose from. As btnGet it gets the whole inner row, so "No thanks" comes and goes
    // with the advert button.
    auto& gui = popup.root.Add<CheckPointGUI>({
        .modelSO = Resources::Find<ModelSO>(ModelSO::kResource),
        .displayIds = {1, 5, 2, 6, 9},
        .charImage = Sticker(popup.stage, "", Fill()),
        .icon = AddFlag(popup.stage),
        .btnOk = ok.Object(),
        .btnGet = offer,
    });
    ok.clicked.Connect(gui, &CheckPointGUI::ButtonOK);
    // Declining the skin runs the same method as OK, so a change to ButtonOK affects both answers.
    decline.clicked.Connect(gui, &CheckPointGUI::ButtonOK);
    get.clicked.Connect(gui, &CheckPointGUI::ButtonGet);
    MakeRoomForAdvert(popup);
    return popup.root;
}

SceneObject& AddEnd(MapScreens& screens) {
    const OfferParts popup = AddOfferPopup(
        screens.popups, "End", {"You did it!", "Map complete. Pick your next one!", kYellow, 0xFF8FC8, 0xFFE9B0});
    Sticker(popup.stage, "icons/cup", Fill()).Object().Add<BouncingAnim>({.startBouncPower = 0.2f});
    // The one answer in this popup: the look leaves closeButton false, so there is no cross to
    // leave by.
    Button& next = TextButton(popup.buttons, "Close", "Continue", kOfferButton);
    next.clicked.Connect(popup.root.Add<EndGUI>(), &EndGUI::BtnRestartAndNext);
    Pulse(next.Object());
    popup.root.Add<UITopLayerEnable>();
    MakeRoomForAdvert(popup);
    return popup.root;
}

}  // namespace

void AddCoursePopups(MapScreens& screens) {
    GuiManager::Settings& hub = screens.gui.settings;
    hub.cpBackGUI = AddWayBack(screens);
    hub.checkPointGUI = AddCheckPoint(screens);
    hub.reviveGUI = AddRevive(screens);
    hub.reviveGuessGUI = AddGuessRevive(screens);
    hub.cpBackTeleGUI = AddTeleportBack(screens);
    hub.endGUI = AddEnd(screens);
    // A course may have no finish trigger. The end popup is built and stored all the same, but
    // then nothing here makes it open.
    if (BoxEventTrigger* finish = screens.map.course.finish.Get())
        finish->event.Connect(screens.gui, &GuiManager::ShowEndGUI);
}

}  // namespace Screens
