/*
 * Dresses the character in the wardrobe as a player does, by tapping tabs, items and claim
 * buttons, and compares the result with a line of model names. One such line is read from the
 * wardrobe's preview and another from the player in a map, which separates what is only tried on
 * from what is used. Other tests change the surroundings: an advert that stays open, a server that
 * stalls or is gone, and several fingers on the screen. A launch has to get past the first advert
 * before the wardrobe's buttons can be tapped.
 */
#include "accessory/as_pref.h"
#include "accessory/catalogue/accessory_manager.h"
#include "accessory/preview/ui_character_model.h"
#include "engine/animation/animator.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/scene/background.h"
#include "engine/storage/preferences.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"
#include "services/ad_screens.h"
#include "support/game_test.h"
#include "support/services_test.h"
#include "support/wardrobe_look.h"
#include "support/web_server.h"

namespace {

using namespace AccessorySystem;
using Finger = GameDriver::Finger;
using testing::ElementsAre;

struct WardrobeJourney : GameTest {
    void LaunchOn(std::string server) {
        Launch({.server = std::move(server), .terminalLevel = LogLevel::Error});
        ReachWardrobe();
    }
    /// It opens by itself on the first visit of the home screen.
    void ReachWardrobe() {
        game->TapWhenShown("Advert/Close");
        ASSERT_TRUE(game->WaitUntil([&] { return game->HasButton("Wardrobe/Head"); }));
        game->Wait(0.5);
    }
    void Tap(std::initializer_list<std::string> names) {
        for (const std::string& name : names) game->TapWhenShown("Wardrobe/" + name);
    }
    // Counts for one advert only; an item that costs two needs two calls.
    void WatchAdvert() {
        Tap({"ClaimAdvert"});
        ASSERT_EQ(game->Advert(), "rewarded");
        game->CloseAdvert();
    }
    // Waits for the loads in the background, so a stalled server has to be released first.
    bool Settle() {
        return game->WaitUntil([] { return !Background::IsBusy(); }, 30);
    }

    static UICharacterModel& Preview() { return *Scenes::FindFirst<UICharacterModel>(); }
    std::string Previewed() {
        game->Wait(0.1);
        return LookOf(Preview().GetEquipSystem());
    }
    std::string Played() {
        game->Wait(0.5);
        return LookOf(GameManager::Instance()->Player()->Object().GetInChildren<CharacterEquipSystem>());
    }
};

TEST_F(WardrobeJourney, WhatIsClaimedIsWornInAMapAfterDyingAndAfterARestart) {
    LaunchOn(ExampleServerFolder());
    Tap({"CharacterSkin", "Item5"});
    EXPECT_EQ(Previewed(), "sprocket");
    // The preview already shows the new character, but until the advert is watched the saved one
    // stays.
    EXPECT_EQ(ASPref::Character(), 1);
    WatchAdvert();

    Tap({"Head", "Item202"});
    WatchAdvert();
    EXPECT_TRUE(game->ShowsText("Claim (1/2)"));
    WatchAdvert();
    EXPECT_FALSE(game->HasButton("Wardrobe/ClaimAdvert"));
    Tap({"Body", "Item301", "Use", "Hand", "Item405", "ClaimPrice", "Foot", "Item501", "Use"});
    Tap({"Back", "Item605", "ClaimGem", "None", "Use"});
    // A hand item is named twice, as the boxing gloves are in the next test, so both ice creams
    // are Item405. The back is bare, because None was used after Item605 was claimed.
    const std::string outfit = "sprocket crown duck_ring ice_cream flippers ice_cream";
    EXPECT_EQ(Previewed(), outfit);
    // Item405 and Item605 were claimed later, by price and by gem, yet the last event of this kind
    // is still that of the advert's item.
    EXPECT_EQ(JournalEvents("buy_item").back().Dump(), R"({"buy_shop_Head":"buy_shop_202"})");
    EXPECT_EQ(JournalEvents("use_item").back().Dump(), R"({"use_item_Back":"Back_-1"})");
    // The last tap on a tab went from Foot to Back, and the event names the tab that was left.
    EXPECT_EQ(JournalEvents("click_action").back().Dump(), R"({"click_tab":"Foot"})");

    // Item602 is tried on but not used, so closing must drop it from the outfit.
    Tap({"Item602", "Close"});
    EXPECT_EQ(ASPref::AccessoryPack(), kNoItem);
    game->Open("Obby");
    EXPECT_EQ(Played(), outfit);
    GameManager::Instance()->Player()->Die();
    game->TapWhenShown("Revive/Close");
    game->Wait(0.5);
    game->CloseAdvert();
    EXPECT_EQ(Played(), outfit);

    game->Restart();
    ReachWardrobe();
    EXPECT_EQ(Previewed(), outfit);
    game->Open("Obby");
    EXPECT_EQ(Played(), outfit);
}

TEST_F(WardrobeJourney, PacksAreTriedOnClaimedWholeAndTakenOff) {
    LaunchOn(ExampleServerFolder());
    Tap({"Head", "Item205", "Use", "AccessoryPack", "Item11"});
    EXPECT_EQ(Previewed(), "cocoa crown armour cape");
    Tap({"Hand", "Item401", "Use"});
    // Pack 11 was only tried on. Once a hand item is used, the pack's character, armour and cape
    // are gone, and the cone used before is back in place of its crown.
    EXPECT_EQ(Previewed(), "pip traffic_cone boxing_gloves boxing_gloves");

    // This one has no character of its own.
    Tap({"AccessoryPack", "Item13"});
    WatchAdvert();
    Tap({"Back"});
    // The character stays, the pack's hat replaces the cone, and the gloves go although the pack
    // has nothing for the hands.
    EXPECT_EQ(Previewed(), "pip party_hat duck_ring flippers air_tanks");
    EXPECT_EQ(ASPref::GetAccessoryEquip(EquipType::Hand), kNoItem);
    // Claiming a pack also unlocks its pieces one by one, here the air tanks.
    EXPECT_EQ(Preferences::GetInt("ItemUnlockReward603"), 1);

    Tap({"Item603", "UnequipAll"});
    EXPECT_EQ(Previewed(), "pip");
    for (const EquipType type : kEquipTypes) EXPECT_EQ(ASPref::GetAccessoryEquip(type), kNoItem);
    EXPECT_EQ(ASPref::AccessoryPack(), kNoItem);
}

TEST_F(WardrobeJourney, InAMapThePlayerWearsWhatIsUsedButNotWhatIsTriedOn) {
    LaunchOn(ExampleServerFolder());
    game->Open("Obby");
    game->TapWhenShown("Hud/Shop");
    Tap({"Head", "Item201", "Use", "Item202"});
    // Item202 is on the preview only; the player keeps the hat that was used.
    EXPECT_EQ(Played(), "pip party_hat");

    Tap({"CharacterSkin", "Item2"});
    WatchAdvert();
    EXPECT_EQ(Played(), "cocoa party_hat");
    Tap({"AccessoryPack", "Item13"});
    WatchAdvert();
    // The pack brings no character, so the one claimed just before stays.
    EXPECT_EQ(Played(), "cocoa party_hat duck_ring flippers air_tanks");
    Tap({"Foot", "None", "Use"});
    EXPECT_EQ(Played(), "cocoa party_hat duck_ring air_tanks");
    Tap({"Item501", "UnequipAll", "Close"});
    EXPECT_EQ(Played(), "cocoa");
    EXPECT_TRUE(GameManager::Instance()->IsPlaying());
}

TEST_F(WardrobeJourney, WhatWasUnlockedWhileItWasClosedIsNotSoldAgain) {
    LaunchOn(ExampleServerFolder());
    Tap({"AccessoryPack", "Item11", "Close"});
    // Unlocked behind the back of the closed wardrobe, which must notice when it opens again. The
    // pack is not tapped a second time: it is still the chosen one, so Use applies to it.
    AccessoryManager::Instance()->GetAccessoryPackById(11)->SetIsUnlock(true);
    game->TapWhenShown("Home/Wardrobe");
    game->Wait(0.5);
    EXPECT_FALSE(game->HasButton("Wardrobe/ClaimAdvert"));
    Tap({"Use"});
    EXPECT_EQ(Previewed(), "cocoa crown armour cape");
}

TEST_F(WardrobeJourney, ARewardGoesToTheRecordThatAskedForIt) {
    const auto network = std::make_shared<ScriptedAdNetwork>();
    // The advert stays up until the test closes it, which leaves time to choose another item
    // meanwhile.
    network->ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::StaysOpen;
    Launch({.server = ExampleServerFolder(), .terminalLevel = LogLevel::Error, .prepare = [=] {
                Engine::Current().Provide<AdNetwork>(network);
            }});
    Tap({"Head", "Item203", "ClaimAdvert"});
    // Takes the black cover away, so that another item can be tapped while the advert is still
    // open.
    AdScreens::Registered()->ShowBlackGUI(false);
    Tap({"Item202"});
    network->Close(AdFormat::Rewarded);

    EXPECT_THAT(network->RecordOf(AdFormat::Rewarded).placementsShown, ElementsAre("popup_shop_click_Head"));
    // The reward belongs to Item203, which asked for it, although Item202 is the one chosen when
    // the advert closes.
    EXPECT_EQ(Preferences::GetInt("ItemUnlockReward203"), 1);
    EXPECT_EQ(Preferences::GetInt("ItemCurrentAds202"), 0);
    EXPECT_TRUE(game->ShowsText("Claim (0/2)"));
}

TEST_F(WardrobeJourney, OnASlowServerTheLastChoiceWinsAndNothingIsLeftOver) {
    WebServer web(ExampleServerFolder());
    LaunchOn(web.Url());

    // No model arrives during these taps, so the loads of many choices overlap before the first
    // can finish.
    web.SetFault("models", WebServer::Fault::Stall);
    Tap({"AccessoryPack", "Item14", "Item11", "CharacterSkin", "Item5", "Item2", "Back", "Item605", "None"});
    Tap({"Hand", "Item405", "Head", "Item205", "Item201"});
    web.SetFault("models", WebServer::Fault::None);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Previewed(), "pip party_hat ice_cream ice_cream");
    // As many loads as the look has parts: those of the choices passed over have been let go.
    EXPECT_EQ(HeldLoad::Count(), 4);

    web.SetFault("models", WebServer::Fault::Stall);
    Tap({"AccessoryPack", "Item14"});
    // The old character is taken off at once, and the new one cannot arrive while the server
    // stalls.
    EXPECT_EQ(Previewed(), "nobody");
    web.SetFault("models", WebServer::Fault::None);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Previewed(), "sprocket traffic_cone ice_cream butterfly ice_cream");

    Tap({"Close"});
    game->Frame();
    EXPECT_EQ(HeldLoad::Count(), 0);
    game.reset();
}

TEST_F(WardrobeJourney, WithTheServerGoneTheLocalCatalogueServesAndThePlayerHasABody) {
    const RefusingAddress deadAddress;
    Launch({.server = deadAddress.Url(), .terminalLevel = LogLevel::Error, .prepare = [] {
                Preferences::SetInt("IsShowAccessorySystem", 1);
                Preferences::SetInt("IsUseBaseAccessorySystem", 1);
                ASPref::SetCharacter(5);
            }});
    game->Open("Obby");
    game->Wait(0.5);
    EXPECT_TRUE(GameManager::Instance()->Player()->Object().GetInChildren<Animator>());

    game->Tap("Hud/Home");
    game->TapWhenShown("Wifi/Close");
    game->TapWhenShown("Home/Wardrobe");
    Tap({"CharacterSkin", "Item1", "Use", "Head", "Item201", "Use"});
    // The example server offers this item, so its absence shows that the local catalogue is in
    // use.
    EXPECT_FALSE(game->HasButton("Wardrobe/Item205"));
    game->Open("Obby");
    EXPECT_EQ(Played(), "pip party_hat");

    game.reset();
    // Taken out first, so that they do not count among the six below.
    log.TakeErrors("FetchComplete");
    EXPECT_EQ(log.TakeErrors(".json"), 6);
}

TEST_F(WardrobeJourney, ThePreviewSpinsUnderOneFingerAndTheCameraFollowsTabsAndTwoFingers) {
    LaunchOn(ExampleServerFolder());
    const auto yaw = [] { return YawOf(Preview().GetEquipSystem()->Object().Forward()); };
    const auto drag = [&](int finger, float toX) { game->Touch(finger, Finger::Move, {toX, 400}); };

    game->Touch(0, Finger::Down, {900, 400});
    for (const float x : {910, 920, 930}) drag(0, x);
    game->Touch(0, Finger::Up, {930, 400});
    const float released = yaw();
    EXPECT_LT(DeltaAngle(0, released), 0);
    game->Wait(4);
    const float atRest = yaw();
    // The preview goes on turning the same way after the finger has left, by more than 5 degrees,
    // before it comes to rest.
    EXPECT_LT(DeltaAngle(released, atRest), -5);

    // Neither a drag while time stands still nor one with three fingers down may turn the preview,
    // so the yaw must end exactly where it was.
    Time::SetScale(0);
    game->Touch(0, Finger::Down, {900, 400});
    drag(0, 1000);
    Time::SetScale(1);
    game->Touch(1, Finger::Down, {920, 400});
    game->Touch(2, Finger::Down, {940, 400});
    drag(0, 900);
    for (int finger = 0; finger < 3; ++finger) game->Touch(finger, Finger::Up, {900, 400});
    EXPECT_EQ(yaw(), atRest);

    const SceneObject& camera = Preview().Object().GetInChildren<Camera>()->Object();
    // The second tab is tapped while the camera may still be on its way to the first; it must end
    // at the view of the last.
    Tap({"Foot", "Back"});
    game->Wait(0.6);
    const Vec3 view = Preview().Object().Find("BackView")->Position();
    EXPECT_LT(glm::distance(camera.Position(), view), 0.01f);

    game->Touch(0, Finger::Down, {900, 150});
    game->Touch(1, Finger::Down, {1000, 150});
    for (float y = 560; y > 100; y -= 10) {
        // Both moves are pushed before the same frame, so the fingers travel together and stay 100
        // apart: a drag and not a pinch.
        Input::PushFingerMove(0, {900, y});
        Input::PushFingerMove(1, {1000, y});
        game->Frame();
    }
    EXPECT_NEAR(camera.Position().y - view.y, 0.8f, 0.01f);
}

}  // namespace
