/*
 * Plays through the map's screens as a player would and checks what each one leaves behind. The
 * first fixture starts a map with its screens, opens popups through the GuiManager or by events
 * such as a death, and taps buttons by name. The results are read from the player, the session,
 * the saved preferences and the global time scale, which is 0 while a popup holds the game still.
 * Rewarded adverts follow a script, so a test can close an advert first and report its reward
 * after the screen has changed. The second fixture starts the jump mode to check its combo texts.
 */
#include "content/screens/map_screens.h"
#include "content/screens/popups/notices.h"
#include "data/catalogues/model_so.h"
#include "data/saves/pref.h"
#include "engine/audio/audio.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/slider.h"
#include "engine/input/input.h"
#include "engine/online/device.h"
#include "flow/session/check_point.h"
#include "support/player_test.h"
#include "ui/gui_manager.h"
#include "ui/mess_gui.h"
#include "ui/popups/popup_gui.h"
#include "ui/popups/popup_gui_new.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;
using Outcome = ScriptedAdNetwork::Outcome;

class MapScreensTest : public PlayerTest {
protected:
    MapScreensTest() { Start({.build = Screens::AddMapScreens}); }

    static GuiManager& Hub() { return GuiManager::Instance(); }
    // Reads the purchase flag from the shared catalogue, not from a popup. Neither lookup is
    // checked for null, so skin must be an id that the catalogue holds.
    static bool IsOwned(int skin) {
        return Resources::Find<ModelSO>(ModelSO::kResource)->GetModelAssetById(skin)->IsBuy();
    }

    // The 0.4 seconds after the tap give the screen time to react. They count towards any duration
    // a test measures, so 29 seconds waited after a Tap are really 29.4. Waiting also goes on
    // while a popup has stopped the game's clock.
    void Tap(std::string_view name) {
        game->TapWhenShown(name);
        game->Wait(0.4);
    }
    // The argument is an index into ListCheckPoints, so 0 is the pad at the start. Saving is done
    // by hand after the move, so that a test doesn't depend on the player touching the pad.
    void Reach(int checkPoint) {
        game->Place(Session().ListCheckPoints()[checkPoint]->PosPlayer().Position());
        Session().SaveCheckPoint(checkPoint);
        game->Wait(0.1);
    }
};

// Declining comes first, then accepting. The loop variable is also the expected shield: both
// answers revive, but only the advert's reward adds protection.
TEST_F(MapScreensTest, ReviveBlocksTheDisplayAndEitherAnswerBringsThePlayerBack) {
    for (const bool accept : {false, true}) {
        Player().Die();
        ASSERT_TRUE(game->WaitUntil([&] { return game->HasButton("Revive/Get"); }));
        // Two buttons in all means that nothing of the display beneath can be pressed while the
        // popup is up.
        EXPECT_EQ(game->Buttons().size(), 2u);
        Tap(accept ? "Revive/Get" : "Revive/Close");
        EXPECT_FALSE(Player().IsDie());
        EXPECT_EQ(Player().IsShield(), accept);
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(game->HasButton("Hud/Home"));
    }
    // One entry after two deaths shows that declining plays no advert.
    EXPECT_THAT(Ads().RecordOf(AdFormat::Rewarded).placementsShown, ElementsAre("popup_revive_get"));
}

TEST_F(MapScreensTest, AReviveWhoseRewardComesAfterNoThanksLeavesThePlayerAlone) {
    // With StaysOpen the test itself decides when the advert closes and when its reward arrives,
    // so the two can be pulled apart.
    Ads().ScriptOf(AdFormat::Rewarded).outcome = Outcome::StaysOpen;
    Player().Die();
    Tap("Revive/Get");
    Ads().Close(AdFormat::Rewarded, false);
    game->Wait(0.2);
    Tap("Revive/Close");
    ASSERT_FALSE(Player().IsDie());
    RunUntilLanded();
    // The reward comes in while the player, back at the checkpoint, is on the way up from a jump.
    Jump();
    game->Wait(0.1);
    Ads().Report(AdEvent::RewardReceived, AdFormat::Rewarded);
    // A second revival would carry the player back to the checkpoint and cut the jump short. A
    // full climb and no shield show that the late reward did nothing.
    EXPECT_GT(RunToApex(), 1.5f);
    EXPECT_FALSE(Player().IsShield());
}

TEST_F(MapScreensTest, TheWayBackIsSpacedOutAndClosesByItself) {
    Hub().ShowCpBackGUI();
    game->Wait(0.4);
    EXPECT_FALSE(game->HasButton("CpBack/Close"));
    // This makes 7.9 seconds since the opening: the countdown is over and the close button is out.
    // One second later, at 8.9, the popup must have gone without a tap.
    game->Wait(7.5);
    EXPECT_TRUE(game->HasButton("CpBack/Close"));
    game->Wait(1);
    EXPECT_FALSE(game->HasButton("CpBack/Close"));

    // The game's clock stood still all the while, so this is too soon.
    Hub().ShowCpBackGUI();
    game->Wait(4.5);
    EXPECT_FALSE(game->HasButton("CpBack/Close"));
    // Each accepted opening vibrates once, so a count still at 1 proves that the second call was
    // turned down. The missing close button alone wouldn't, as it is also missing early in an
    // opening.
    EXPECT_EQ(Device::VibrationCount(), 1);

    // The game's clock has now run for the 4.5 seconds waited above, which is enough for a new
    // opening. The death that follows must take the popup down with it.
    Hub().ShowCpBackGUI();
    EXPECT_EQ(Device::VibrationCount(), 2);
    Player().Die();
    game->Wait(0.8);
    EXPECT_FALSE(Hub().settings.cpBackGUI->IsActive());
}

// Two popups have held the game here, one opened over the other. The skip must still work once the
// upper one is closed, and the time scale must end at 1 with no pause left over.
TEST_F(MapScreensTest, TheWayBacksCountdownCanBeSkippedEvenAfterAnotherPopupCameBetween) {
    Hub().ShowCpBackGUI();
    Hub().ShowCheckPointGUI(true);
    Tap("CheckPoint/Close");
    Tap("CpBack/Skip");
    EXPECT_FALSE(Hub().settings.cpBackGUI->IsActive());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MapScreensTest, TheWayBacksRewardComingInAfterItsOfferHasGoneTakesThePlayerBackButLeavesThePauseAlone) {
    Reach(2);
    // Checkpoint 2 is the saved one, but the player is put back at checkpoint 1, so that being
    // taken to the saved one is a move that can be measured.
    game->Place(Session().ListCheckPoints()[1]->PosPlayer().Position());
    Ads().ScriptOf(AdFormat::Rewarded).outcome = Outcome::StaysOpen;
    Hub().ShowCpBackGUI();
    Tap("CpBack/Get");
    Ads().Close(AdFormat::Rewarded, false);
    game->Wait(0.2);
    Tap("CpBack/Close");
    // The reward comes in under a checkpoint's popup, which holds the game still.
    Hub().ShowCheckPointGUI(true);
    game->Wait(0.2);
    Ads().Report(AdEvent::RewardReceived, AdFormat::Rewarded);
    game->Wait(0.2);
    // The late reward belongs to a popup that is already closed. If it lifted the pause as an open
    // one does, the game would run on beneath the checkpoint's popup.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_LT(glm::distance(Position(), Session().ListCheckPoints()[2]->PosPlayer().Position()), 0.5f);
}

TEST_F(MapScreensTest, JetpackOffersAreSpacedOutAndEnoughOfThemUnlockTheSwitch) {
    SceneObject& offer = Scenes::Current().Add("Offer");
    // A bare object takes the place of the real popup, so its active flag shows just what
    // ShowJetpackGUI decided. Nothing closes it by itself, which is why each round switches it off
    // first.
    Hub().settings.jetpackGUI = offer;
    // The waits add up: shown at 0, refused at 9.5, shown again at 10.5. The refused call must not
    // restart the interval, or the last one would come only 1 second into it.
    for (const auto& [wait, shown] : {std::pair{0.0, true}, {9.5, false}, {1.0, true}}) {
        offer.SetActive(false);
        game->Wait(wait);
        Hub().ShowJetpackGUI();
        EXPECT_EQ(offer.IsActive(), shown) << wait;
    }
    // Three offers are too few and four unlock the switch. Setting the count back to 0 must not
    // take it away again.
    for (const auto& [count, shown] : {std::pair{3, false}, {4, true}, {0, true}}) {
        Hub().SetJetpackCountShow(count);
        EXPECT_EQ(game->HasButton("Hud/ChangeJetpack"), shown) << count;
    }
    Tap("Hud/ChangeJetpack");
    EXPECT_TRUE(Player().IsIn<::Test::OnJetPackState>());
}

TEST_F(MapScreensTest, AFlightFromTheFallOfferThatEndsInTheAirIsANewFall) {
    game->Place({20, 80, 0});
    Tap("Jetpack/Get");
    ASSERT_TRUE(Player().IsIn<::Test::OnJetPackState>());
    // The limit of 16 seconds only has to outlast the flight; the wait ends as soon as the player
    // leaves the jetpack state.
    ASSERT_TRUE(game->WaitUntil([] { return !Player().IsIn<::Test::OnJetPackState>(); }, 16));
    // The offer is for a fall of a second, and the fall before the flight does not count.
    EXPECT_FALSE(game->WaitUntil([&] { return game->HasButton("Jetpack/Get"); }, 0.9));
    EXPECT_TRUE(game->WaitUntil([&] { return game->HasButton("Jetpack/Get"); }, 1));
    // Being still above 40 proves that the player never landed in between, so the new offer comes
    // from this fall and not from a later one.
    EXPECT_GT(Position().y, 40);
}

TEST_F(MapScreensTest, TheMuteAndWifiPopupsGiveWayOnceTheyAreAnswered) {
    Screens::AddMutePopup(Hub().Object());
    game->Wait(0.4);
    ASSERT_TRUE(game->HasButton("Mute/Close"));
    // No wait stands between these lines, so the popup has to go while the event is being handled,
    // and the second event must not bring it back.
    Audio::MuteChanged().Raise(false);
    Audio::MuteChanged().Raise(true);
    EXPECT_FALSE(game->HasButton("Mute/Close"));

    // A device whose answer the test can change between taps. False stands for settings that
    // couldn't be opened, in which case the popup must stay for another try.
    struct Settings final : DeviceBackEnd {
        bool opens = false;
        bool OpenNetworkSettings() override { return opens; }
    };
    const auto settings = std::make_shared<Settings>();
    Engine::Current().Provide<DeviceBackEnd>(settings);
    Hub().ShowWifiSetting();
    for (const bool opens : {false, true}) {
        settings->opens = opens;
        Tap("Wifi/Open");
        EXPECT_EQ(game->HasButton("Wifi/Open"), !opens);
    }
    // The failed attempt is counted as well as the successful one.
    EXPECT_EQ(Device::WifiSettingsOpenCount(), 2);
    EXPECT_TRUE(game->HasButton("Hud/Home"));
}

TEST_F(MapScreensTest, StartingOverAfterATeleportTrapLandsOnTheFirstPad) {
    // Taken before Reach moves the player and the saved checkpoint on, so that it marks the place
    // where a new start must end.
    const Vec3 start = Position();
    Reach(1);
    Hub().ShowCpBackTeleGUI();
    Tap("CpBackTele/Close");
    game->Wait(2);
    EXPECT_LT(glm::distance(Position(), start), 0.5f);
    EXPECT_TRUE(Session().Maps()[0]->Object().IsActive());
    EXPECT_THAT(game->Texts(), Contains("0/5"));
}

TEST_F(MapScreensTest, TheCheckPointOffersItsSkinsInOrderAndNeverTrapsThePlayer) {
    // The first offer is skin 1 and, once that is owned, the next is skin 5. Getting a skin also
    // puts it on, which the saved model id shows.
    Hub().ShowCheckPointGUI(true);
    Tap("CheckPoint/Get");
    EXPECT_TRUE(IsOwned(1));
    EXPECT_EQ(Pref::IDModel(), 1);

    // An advert that can't be displayed must neither give the skin nor leave the popup stuck:
    // closing it has to hand the controls back.
    Ads().ScriptOf(AdFormat::Rewarded).outcome = Outcome::FailsToDisplay;
    Hub().ShowCheckPointGUI(true);
    EXPECT_EQ(Time::Scale(), 0);
    Tap("CheckPoint/Get");
    Tap("CheckPoint/Close");
    EXPECT_FALSE(IsOwned(5));
    EXPECT_TRUE(Hub().settings.controller->IsActive());

    // With every skin owned there is nothing left to offer. The popup still opens, without its Get
    // button, and has to be closable.
    for (const ModelAsset& skin : Resources::Find<ModelSO>(ModelSO::kResource)->Entries()) skin.SetIsBuy(true);
    Hub().ShowCheckPointGUI(true);
    game->Wait(0.4);
    EXPECT_FALSE(game->HasButton("CheckPoint/Get"));
    Tap("CheckPoint/Close");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(MapScreensTest, ACheckPointAdvertWhoseRewardComesLatePaysForTheSkinItOffered) {
    Ads().ScriptOf(AdFormat::Rewarded).outcome = Outcome::StaysOpen;
    Hub().ShowCheckPointGUI(true);
    Tap("CheckPoint/Get");
    Ads().Close(AdFormat::Rewarded, false);
    game->Wait(0.2);
    // Closed without the skin, then the next checkpoint's popup offers another before the reward comes in.
    Tap("CheckPoint/Close");
    Hub().ShowCheckPointGUI(true);
    game->Wait(0.4);
    Ads().Report(AdEvent::RewardReceived, AdFormat::Rewarded);
    game->Wait(0.2);
    // The reward pays for skin 1, which was on offer when the advert was asked for, and not for
    // skin 5 on the popup now open. That popup stays up and keeps the controls hidden.
    EXPECT_TRUE(IsOwned(1));
    EXPECT_EQ(Pref::IDModel(), 1);
    EXPECT_FALSE(IsOwned(5));
    EXPECT_TRUE(game->HasButton("CheckPoint/Get")) << "the popup on screen is not the one that asked";
    EXPECT_FALSE(Hub().settings.controller->IsActive());
}

TEST_F(MapScreensTest, NoThanksComesLateAndStartsOverAtEachOpening) {
    // Inactive before the components are added, so that the first SetActive(true) below is an
    // opening like the later ones.
    SceneObject& popup = Scenes::Current().Add("Popup").SetActive(false);
    SceneObject& delayed = popup.AddChild("Delayed");
    SceneObject& halfWay = popup.AddChild("HalfWay");
    auto& decline = popup.Add<PopupGUINew>({.btnNoThanks = delayed, .pauseGame = true});
    popup.Add<PopupGUI>({.btnNoThanks = halfWay});
    // Both decline buttons appear between 1.4 and 1.6 seconds, though the popup pauses the game.
    // The third round repeats 1.4 because the buttons were visible at the end of the second: they
    // must be hidden again and wait anew.
    for (const double seconds : {1.4, 1.6, 1.4}) {
        popup.SetActive(true);
        game->Wait(seconds);
        EXPECT_TRUE(popup.IsActive()) << "each opening counts down from the start";
        EXPECT_EQ(delayed.IsActive(), seconds > 1.5);
        EXPECT_EQ(halfWay.IsActive(), seconds > 1.5);
        // Called directly, since in the rounds of 1.4 seconds there is no visible button to tap.
        decline.BtnNoThanks();
        EXPECT_TRUE(game->WaitUntil([&] { return !popup.IsActive(); }, 0.2));
    }
}

TEST_F(MapScreensTest, ABoosterSpendsItsFreeUseAndCountsDownOnlyWhilePlaying) {
    Pref::SetBoosterShieldFreeUses(7);
    EXPECT_THAT(game->Texts(), Contains("7"));
    Tap("Hud/Shield");
    EXPECT_THAT(game->Texts(), Contains("6"));
    Session().SetIsPlaying(false);
    game->Wait(10);
    Session().SetIsPlaying(true);
    // The tap's 0.4 seconds and these 29 make 29.4 of play, and the next second makes 30.4, so the
    // shield ends in between. Had the 10 seconds out of play counted, it would be gone already.
    game->Wait(29);
    EXPECT_TRUE(Player().IsShield());
    game->Wait(1);
    EXPECT_FALSE(Player().IsShield());
}

TEST_F(MapScreensTest, AJetpackButtonHiddenUnderTheFingerLetsGoOfTheFlight) {
    Pref::SetBoosterJetpackFreeUses(1);
    Tap("Hud/Jetpack");
    ASSERT_TRUE(Player().IsIn<::Test::OnJetPackState>());
    // Kept as a local copy because the iterator found in it is used until the end of the test,
    // when the button itself is no longer on screen.
    const std::vector<Pressable> buttons = game->Buttons();
    const auto down = std::ranges::find(buttons, "Jetpack/Down", &Pressable::name);
    ASSERT_NE(down, buttons.end());
    Input::PushFingerDown(1, down->point);
    game->Wait(0.1);
    EXPECT_EQ(Player().PlayerInput().jetpack, -1);

    // The flight ends while the player lies dead, which leaves the state without the usual exit.
    Player().Die();
    Session().ButtonChange();
    Tap("Revive/Close");
    Input::PushFingerUp(1, down->point);
    game->Wait(0.1);
    EXPECT_FALSE(Player().IsIn<::Test::OnJetPackState>());
    // The finger was lifted where the button used to be. Had the button kept its hold when it was
    // hidden, the input would still be -1.
    EXPECT_EQ(Player().PlayerInput().jetpack, 0);
}

TEST_F(MapScreensTest, AJetpackButtonStillHeldFliesNoFurtherBehindTheShop) {
    Pref::SetBoosterJetpackFreeUses(1);
    Tap("Hud/Jetpack");
    const std::vector<Pressable> buttons = game->Buttons();
    const auto up = std::ranges::find(buttons, "Jetpack/Up", &Pressable::name);
    ASSERT_NE(up, buttons.end());
    Input::PushFingerDown(1, up->point);
    game->Wait(0.2);
    Tap("Hud/Shop");
    // Read once the shop is open, with the finger still on the button. The height must then hold
    // for a whole second.
    const float height = Position().y;
    game->Wait(1);
    EXPECT_NEAR(Position().y, height, 0.05f);
    Tap("Shop/Close");
    // The climb goes on without a new press, and the 0.4 seconds within Tap are enough to gain
    // half a unit.
    EXPECT_GT(Position().y, height + 0.5f);
    Input::PushFingerUp(1, up->point);
}

TEST_F(MapScreensTest, CountersCountToTheLastAmountEvenWhileTheGameIsStopped) {
    // Coins can change while a popup holds the game still, so the counters must not depend on the
    // game's clock.
    Time::SetScale(0);
    Pref::SetGameCoin(500);
    game->Wait(0.2);
    // The second amount arrives while the first may still be counting. The counter must turn
    // towards 1500: not there after 0.1 seconds, there after 0.6.
    Pref::SetGameCoin(1500);
    game->Wait(0.1);
    EXPECT_FALSE(game->ShowsText("1.5K"));
    game->Wait(0.5);
    EXPECT_TRUE(game->ShowsText("1.5K"));
}

TEST_F(MapScreensTest, CountersCountInWholeStepsAndKeepOnlyTheAmountsOwnFraction) {
    Pref::SetGameCoin(37.25f);
    Pref::SetGameDiamond(41);
    // Stops at the first text with a dot in it. If the count passed through a step such as 12.6,
    // the wait would end there and the check for 37.25 would fail. The diamonds, a whole amount,
    // must never show a dot.
    ASSERT_TRUE(game->WaitUntil([&] { return game->ShowsText("."); }, 1));
    EXPECT_THAT(game->Texts(), Contains("37.25"));
    EXPECT_THAT(game->Texts(), Contains("41"));
}

TEST_F(MapScreensTest, TheToastDropsAMessageWhileItShowsAnother) {
    Hub().ShowMess("First");
    // A message stays for about 2 seconds: still there at 1.9 and gone at 2.1. The second one is
    // neither shown at once nor kept for afterwards.
    game->Wait(1.9);
    Hub().ShowMess("Second");
    EXPECT_TRUE(game->ShowsText("First"));
    game->Wait(0.2);
    EXPECT_FALSE(game->ShowsText("First") || game->ShowsText("Second"));
}

TEST_F(MapScreensTest, TheToastFadesInWhileItPopsUp) {
    Hub().ShowMess("Hello");
    game->Frame();
    SceneObject& toast = *Hub().settings.messGUI->settings.toast;
    EXPECT_LT(toast.Require<Graphic>().Alpha(), 1);
    EXPECT_LT(toast.LocalScale().x, 1);
    game->Wait(0.4);
    // Exact equality is intended: both animations must finish on their end value and not merely
    // close to it.
    EXPECT_EQ(toast.Require<Graphic>().Alpha(), 1);
    EXPECT_EQ(toast.LocalScale().x, 1);
}

TEST_F(MapScreensTest, AReachedCheckPointSendsAFlagIntoItsCountButGoingBackDoesNot) {
    const SceneObject& flags = *Hub().Object().FindDescendant("CheckPointFlags");
    // Counts only the active icons, so a flag that has finished its flight no longer matters.
    const auto flying = [&] {
        return std::ranges::count_if(flags.Children(), [](const SceneObject* icon) { return icon->IsActive(); });
    };
    Reach(1);
    EXPECT_EQ(flying(), 1);
    game->Wait(3);
    EXPECT_EQ(flying(), 0);
    EXPECT_THAT(game->Texts(), Contains("1/5"));

    // Checkpoint 0 lies behind the one already saved, so no flag may fly for it.
    Session().SaveCheckPoint(0);
    game->Wait(0.1);
    EXPECT_EQ(flying(), 0);
}

TEST_F(MapScreensTest, EachSwitchOfTheSettingsSavesItsOwnValue) {
    Tap("Hud/Settings");
    // Reads the three preferences afresh at each call, in the order music, sound, vibration.
    // Comparing all of them after a tap shows that a switch leaves its neighbours alone.
    const auto saved = [] {
        return std::vector{Pref::CanPlaySoundBG(), Pref::CanPlaySoundFX(), Pref::CanPlayVibarate()};
    };
    Tap("Settings/Music");
    EXPECT_THAT(saved(), ElementsAre(false, true, true));
    Tap("Settings/Sound");
    Tap("Settings/Music");
    EXPECT_THAT(saved(), ElementsAre(true, false, true));
    Tap("Settings/Vibration");
    EXPECT_THAT(saved(), ElementsAre(true, false, false));
    // Only music is still on at this point, so exactly one label may say so.
    EXPECT_THAT(game->Texts(), Contains("ON").Times(1));
    EXPECT_FALSE(Session().IsPlaying());
    Tap("Settings/Close");
    EXPECT_TRUE(Session().IsPlaying());
    EXPECT_TRUE(game->HasButton("Hud/Settings"));
}

TEST_F(MapScreensTest, ALookSliderIsSetFromTheDrawnEndsOfItsTrack) {
    Tap("Hud/Settings");
    for (const std::string name : {"LookSpeed", "LookView"}) {
        const std::vector<Pressable> buttons = game->Buttons();
        const auto found = std::ranges::find(buttons, "Settings/" + name, &Pressable::name);
        ASSERT_NE(found, buttons.end()) << name;
        const Slider* slider = nullptr;
        for (const Slider* candidate : Scenes::FindAll<Slider>()) {
            // The pressable only gives a place on the screen. The component that holds the value
            // is looked up by the name of its object.
            if (candidate->Object().Name() == name) slider = candidate;
        }
        ASSERT_NE(slider, nullptr) << name;
        // Just inside the round ends of the track, which reach past the slider's rectangle.
        for (const auto& [x, value] : {std::pair{found->rect.min.x - 8, 0.0f}, {found->rect.Max().x + 8, 1.0f}}) {
            const Vec2 point{x, found->rect.Center().y};
            Input::PushFingerDown(1, point);
            // A frame between press and release lets the slider see the finger down before it goes
            // up.
            game->Frame();
            Input::PushFingerUp(1, point);
            game->Frame();
            EXPECT_EQ(slider->Value(), value) << name << " at " << x;
        }
    }
}

// Two things hold play back, a dead player and open settings, and removing one must not release
// the other. The first half closes the settings while the player is dead; the second revives the
// player while they are open.
TEST_F(MapScreensTest, PlayStandsStillUntilThePlayerIsAliveAndSettingsAreClosed) {
    Player().Die();
    Tap("Hud/Settings");
    Tap("Settings/Close");
    EXPECT_FALSE(Session().IsPlaying());

    Tap("Hud/Settings");
    Session().Respawn();
    game->Frame();
    EXPECT_FALSE(Session().IsPlaying());
}

TEST_F(MapScreensTest, TheEndScreenCompletesTheMapAndGoesHome) {
    // Leaves a saved checkpoint other than 0, so that the zeros at the end prove a reset.
    Reach(1);
    const int plays = Pref::CountPlay();
    Hub().ShowEndGUI();
    EXPECT_FALSE(Session().IsPlaying());
    Tap("End/Close");
    EXPECT_EQ(game->SceneName(), "Home");
    EXPECT_EQ(Pref::CountPlay(), plays + 1);
    EXPECT_TRUE(Pref::IsMapCompleted(SceneType::Obby));
    EXPECT_EQ(Pref::GetCheckPoint(SceneType::Obby), 0);
    EXPECT_EQ(Pref::GetCheckPointCurrent(SceneType::Obby), 0);
}

class JumpScreensTest : public PlayerTest {
protected:
    JumpScreensTest() {
        // A pet with three jumps to a flight, and the power for all three.
        const auto prepare = [] {
            Pref::SetIDModel_EvoPet(2);
            Pref::SetJumpHeightMultAddCurrent(5000);
            Pref::SetJumpUpgradeLevel(3);
        };
        Start({.mode = GamePlayRoomMode::JumpEvolution, .prepare = prepare, .build = Screens::AddMapScreens});
    }
};

TEST_F(JumpScreensTest, JumpsInARowAreCountedFromTheSecondAndStartAgainAfterLanding) {
    for (int flight = 0; flight < 2; ++flight) {
        Jump();
        EXPECT_THAT(game->Texts(), Not(Contains("x1")));
        // Three jumps fill a flight. If landing didn't clear the count, the first jump of the
        // second flight would be the fourth in a row and show x4.
        EXPECT_THAT(game->Texts(), Not(Contains("x4")));
        for (const char* combo : {"x2", "x3"}) {
            // The next jump is made at the top of the last one, still in the air, which is what
            // makes it one of a row.
            RunToApex();
            Jump();
            EXPECT_THAT(game->Texts(), Contains(combo)) << flight;
        }
        RunUntilLanded();
        game->Wait(1);
    }
}

}  // namespace
