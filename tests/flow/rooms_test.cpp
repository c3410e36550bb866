/*
 * Plays the guess rooms, with their pictures, sound buttons, hearts and revive popup, and tries
 * the keys and timed buttons on their own. GuessTest launches the game into the Guess scene and
 * reads the gallery, its rooms and the hearts through their instances, while StandOn puts the
 * player on a tile or button to set it off. RoomPartsTest builds one part at a time at kSpot, and
 * its last test sends the pilot over whole stages. Adverts that end on command need their network
 * provided before launch, for which there is a fixture of its own.
 */
#include <set>

#include "content/courses/stages/stages.h"
#include "content/sounds/sounds.h"
#include "data/audio/audio_item.h"
#include "data/saves/pref.h"
#include "engine/audio/playback.h"
#include "engine/canvas/image.h"
#include "engine/graphics/paint/world_sprite.h"
#include "flow/rooms/gen_keyboard.h"
#include "flow/rooms/heart_group_guess.h"
#include "flow/rooms/keyboard_key.h"
#include "flow/rooms/map_guess.h"
#include "flow/rooms/red_green.h"
#include "flow/rooms/room_guess.h"
#include "playtest/pilot.h"
#include "support/player_test.h"

namespace {

class GuessTest : public GameTest {
protected:
    // Launches and opens the scene here, so whatever must be in place earlier has to come in
    // through the options; the body of a derived constructor runs too late.
    explicit GuessTest(GameDriver::Options options = {}) { Launch(std::move(options)).Open("Guess"); }

    static MapGuess& Gallery() { return MapGuess::Instance(); }
    static RoomGuess& Room(int index) { return *Gallery().settings.listRoomGuess.at(index); }
    static int Hearts() { return HeartGroupGuess::Instance().CurHeart(); }
    // Counts what the screen shows, for comparison with the counter that Hearts returns.
    static int HeartsShownFull() {
        const auto& hearts = HeartGroupGuess::Instance().settings.heartList;
        return static_cast<int>(
            std::ranges::count_if(hearts, [](const auto& heart) { return heart->settings.fill->IsActive(); }));
    }

    // Sets the player down 5 cm above the thing and gives the contact a moment to register.
    void StandOn(const Component& thing) {
        game->Place(thing.Object().Position() + kUp * 0.05f);
        game->Wait(0.15);
    }
    void GuessWrong(int room) {
        const auto& tiles = Room(room).settings.listImageGuess;
        // A room has one right picture, so at least one of the first two tiles is a trap: if tile
        // 0 is the right one, tile 1 must be wrong.
        StandOn(*tiles[tiles[0]->IsTrap() ? 0 : 1]);
        // Lets the wrong answer play out before hearts or popups are looked at.
        game->Wait(2.2);
    }
};

TEST_F(GuessTest, EachRoomHasOneRightPictureAndNoAnswerComesTwiceInSixRooms) {
    const auto& dealt = Gallery().ListRoomDatas();
    // An assertion and not an expectation, since the loop below indexes 50 entries.
    ASSERT_EQ(dealt.size(), 50u);
    std::set<int> rightPlaces;
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(std::set(dealt[i].listImageId.begin(), dealt[i].listImageId.end()).size(), 3u);
        // Compares a room with up to five before it, which makes a window of six. Room 7 is
        // checked against rooms 2 to 6, room 0 against none.
        for (int back = std::max(i - 5, 0); back < i; ++back) EXPECT_NE(dealt[back].mainImageId, dealt[i].mainImageId);
        const ImageGuessData& answer = *Gallery().settings.imageGuessSO.GetImageGuessData(dealt[i].mainImageId);
        EXPECT_TRUE(Room(i).settings.soundTriggerBtn->settings.audioClipTrigger == answer.audioClip);
        for (int place = 0; place < 3; ++place) {
            const ImageGuess& tile = *Room(i).settings.listImageGuess[place];
            // Checks both directions at once: the right tile shows the answer's picture, and a
            // trap must not show it.
            EXPECT_EQ(tile.settings.image->settings.sprite == answer.image, !tile.IsTrap());
            if (!tile.IsTrap()) rightPlaces.insert(place);
        }
    }
    // Over all the rooms the right picture turns up in each of the three places, so its place
    // gives nothing away.
    EXPECT_EQ(rightPlaces.size(), 3u);
}

TEST_F(GuessTest, TooFewPicturesOrTooManyRoomsAreErrorsAndNoHang) {
    // Deals data for 10 rooms while the scene still has 50, so FillData runs out and must report
    // it once instead of reading past the end.
    Gallery().settings.countRoom = 10;
    Gallery().SetupData();
    Gallery().FillData();
    EXPECT_EQ(log.TakeErrors("only 10 were dealt"), 1);

    // Five pictures cannot fill six rooms in a row without a repeat. The deal has to give up with
    // an error, as searching for a sixth would never end.
    Gallery().settings.imageGuessSO = ImageGuessSO(std::vector<ImageGuessData>(5));
    Gallery().SetupData();
    EXPECT_EQ(log.TakeErrors("at least 6 pictures"), 1);
    // With five pictures the valid ids are 0 to 4, so 5 is the first one out of range; it yields
    // nothing and logs the error.
    EXPECT_FALSE(Gallery().settings.imageGuessSO.GetImageGuessData(5));
    EXPECT_EQ(log.TakeErrors("Invalid ID: 5. It should be between 0 and 4."), 1);
}

TEST_F(GuessTest, ASecondButtonTakesTheSoundOverAndGoesRedWhenItEnds) {
    const SoundTriggerBtn& first = *Room(0).settings.soundTriggerBtn;
    const SoundTriggerBtn& second = *Room(1).settings.soundTriggerBtn;
    StandOn(first);
    EXPECT_TRUE(first.settings.greenLight->IsActive());
    // The first sound is still playing here, so its button must turn red because it was
    // interrupted.
    StandOn(second);
    EXPECT_TRUE(first.settings.redLight->IsActive());
    EXPECT_TRUE(second.AudioTrigger());
    // Takes the player off the button, so that the red light has to come from the end of the
    // sound.
    game->Place({});
    EXPECT_TRUE(game->WaitUntil([&] { return second.settings.redLight->IsActive(); }, 6));
}

TEST_F(GuessTest, ARightPictureChimesWhenSteppedOnAndNotAgainWhenItsRoomIsShownAfterARestart) {
    // Counts the claim sounds that playback holds at this moment, not all that were ever played.
    // That is why the count is 1 again in each room after the pause of a second.
    const auto chimes = [] {
        return std::ranges::count_if(RunState<Playback>().Sounds(), [](const Playback::Sound& sound) {
            return sound.clip == Sounds::Clip(Sounds::kClaim);
        });
    };
    for (int room = 0; room < 3; ++room) {
        const auto& tiles = Room(room).settings.listImageGuess;
        StandOn(**std::ranges::find_if(tiles, [](const Ref<ImageGuess>& tile) { return !tile->IsTrap(); }));
        EXPECT_EQ(chimes(), 1) << room;
        game->Wait(1);
    }
    GameManager& session = *GameManager::Instance();
    // Moves the session on past the three solved rooms, so that the restart has to show them
    // again.
    session.SaveCheckPoint(6);
    game->Wait(1);
    session.RestartFromFirstCheckPoint();
    // Looks after a single frame, while a chime set off by showing the rooms would still be
    // playing.
    game->Frame();
    EXPECT_EQ(chimes(), 0);
}

TEST_F(GuessTest, ThreeWrongPicturesLeadToThePopupAndBothAnswersRefillTheHearts) {
    for (const bool watches : {true, false}) {
        // The pilot gets the saved checkpoint to 1, which tells the two answers apart at the end:
        // a watched advert keeps 1, and declining goes back to 0.
        Pilot::For(*game)->Play(1);
        for (const int left : {2, 1, 0}) {
            GuessWrong(1);
            EXPECT_EQ(Hearts(), left);
            EXPECT_EQ(HeartsShownFull(), left);
            // The player dies with the third heart, not before.
            EXPECT_EQ(GameManager::Instance()->Player()->IsDie(), left == 0);
        }
        game->TapWhenShown(watches ? "ReviveGuess/Get" : "ReviveGuess/Close");
        game->Wait(0.2);
        game->CloseAdvert();
        game->Wait(0.3);
        EXPECT_EQ(Hearts(), 3);
        EXPECT_EQ(HeartsShownFull(), 3);
        EXPECT_FALSE(GameManager::Instance()->Player()->IsDie());
        EXPECT_EQ(Pref::CheckPoint(), watches ? 1 : 0);
    }
}

/// With adverts that end when the test says.
class GuessWithScriptedAdvertsTest : public GuessTest {
protected:
    // The network is provided in the prepare step because the base constructor has already
    // launched the game when this body runs.
    GuessWithScriptedAdvertsTest()
        : GuessTest({.prepare = [] { Engine::Current().Provide<AdNetwork>(std::make_shared<ScriptedAdNetwork>()); }}) {}
    static ScriptedAdNetwork& Ads() { return *ScriptedAdNetwork::InUse(); }
};

TEST_F(GuessWithScriptedAdvertsTest, ARevivesRewardThatComesAfterNoThanksLeavesThePlayerWhereTheyAre) {
    Ads().ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::StaysOpen;
    Pilot::For(*game)->Play(1);
    for (int lost = 0; lost < 3; ++lost) GuessWrong(1);
    game->TapWhenShown("ReviveGuess/Get");
    game->Wait(0.2);
    // Closes the advert with its reward held back, so the player is still dead and the popup can
    // still be declined.
    Ads().Close(AdFormat::Rewarded, false);
    game->Wait(0.2);
    game->TapWhenShown("ReviveGuess/Close");
    game->Wait(0.5);
    ASSERT_FALSE(GameManager::Instance()->Player()->IsDie());
    // Started over, the player has gone on to the first room when the reward comes in.
    const auto& tiles = Room(0).settings.listImageGuess;
    const ImageGuess& right =
        **std::ranges::find_if(tiles, [](const Ref<ImageGuess>& tile) { return !tile->IsTrap(); });
    StandOn(right);
    Ads().Report(AdEvent::RewardReceived, AdFormat::Rewarded);
    game->Wait(0.3);
    // A late revive would carry the player off to where they died. Staying within 1.5 m of the
    // tile shows that the reward moved nobody.
    EXPECT_LT(glm::distance(GameManager::Instance()->Player()->Object().Position(), right.Object().Position()), 1.5f);
    EXPECT_EQ(Hearts(), 3);
}

TEST_F(GuessTest, HeartsAreRefilledByAdvertButNeverPastThree) {
    // Healing at full hearts must leave three, and the refill button is there only when a heart is
    // missing.
    HeartGroupGuess::Instance().Heal();
    EXPECT_EQ(Hearts(), 3);
    EXPECT_FALSE(game->HasButton("Hud/Refill"));
    GuessWrong(0);
    game->TapWhenShown("Hud/Refill");
    game->TapWhenShown("FullHeart/Get");
    game->Wait(0.2);
    game->CloseAdvert();
    game->Wait(0.2);
    EXPECT_EQ(Hearts(), 3);
    // The popup closes by itself once the reward has refilled the hearts.
    EXPECT_FALSE(game->HasButton("FullHeart/Close"));

    HeartUI& heart = *HeartGroupGuess::Instance().settings.heartList[0];
    heart.IsLock(true);
    // Locked, the heart stays dead to clicks at 9.5 s and is open again at 10.1 s, which puts the
    // lock at about 10 s.
    game->Wait(9.5);
    EXPECT_FALSE(heart.CanClick());
    game->Wait(0.6);
    EXPECT_TRUE(heart.CanClick());
}

class RoomPartsTest : public PlayerTest {
protected:
    static constexpr Vec3 kSpot{20, 0, 20};

    void StepOn(double seconds) { game->Place(kSpot), game->Wait(seconds); }
    // Five metres aside is well clear of the triggers used here, which are 1 m wide.
    void StepOff(double seconds) { game->Place(kSpot + kRight * 5.0f), game->Wait(seconds); }
};

TEST_F(RoomPartsTest, AKeySinksAndSpringsBackPastItsRest) {
    Start();
    SceneObject& key = AddTrigger(kSpot, Vec3(1));
    // The cap rests at a local height of 1, the value it has to come back to.
    SceneObject& cap = key.AddChild("Cap", kUp);
    key.Add<KeyboardKey>({.model = cap, .pressLocalOffset = kRight});
    StepOn(0.4);
    EXPECT_NEAR(cap.LocalPosition().y, -0.1f, 0.001f);
    StepOff(0.18);
    // Shortly after the release the cap is above its rest height, which shows the overshoot; 0.3 s
    // later it has settled.
    EXPECT_GT(cap.LocalPosition().y, 1);
    game->Wait(0.3);
    EXPECT_NEAR(cap.LocalPosition().y, 1, 0.001f);
    // A key without a model switches its own object off.
    EXPECT_FALSE(AddTrigger({}, Vec3(1)).Add<KeyboardKey>().Object().IsActive());
}

TEST_F(RoomPartsTest, ATimedButtonIgnoresPressesUntilItIsUpAgain) {
    Start();
    SceneObject& button = AddTrigger(kSpot, Vec3(1));
    SceneObject& bridge = button.AddChild("Bridge");
    button.Add<ButtonRedGreen>({.redButton = button.AddChild("Red"),
                                .greenButton = button.AddChild("Green"),
                                .objsArray = {bridge},
                                .autoOff = true});
    // The button hides its bridge by the first frame, not when it is added.
    game->Frame();
    EXPECT_FALSE(bridge.IsActive());
    // Counted from the first press, the second comes at 2 s and the check at 4.8 s. The bridge is
    // gone by 5.2 s, so the second press did not start the time again, or it would have stayed for
    // about two seconds more.
    StepOn(1), StepOff(1), StepOn(1), StepOff(1.8);
    EXPECT_TRUE(bridge.IsActive());
    game->Wait(0.4);
    EXPECT_FALSE(bridge.IsActive());
    StepOn(0.1);
    EXPECT_TRUE(bridge.IsActive());
}

TEST_F(RoomPartsTest, TheKeyCatalogueWrapsItsModelsAndPrefersLaterRows) {
    const Template first("A", [](SceneObject&) {});
    GenKeyboardSO keys;
    // An empty catalogue gives no model for any index, so wrapping must not divide by a count of
    // zero.
    EXPECT_FALSE(keys.GetModel(1));
    keys.models = {first, Template("B", [](SceneObject&) {})};
    keys.genKeyboardDatas = {
        {GenKeyboardColor::Pink, Material(1u)}, {GenKeyboardColor::Pink, Material(2u)}, {GenKeyboardColor::Blue}};
    // With two models, index 4 wraps to 4 mod 2 = 0, the first.
    EXPECT_TRUE(keys.GetModel(4) == first);
    // Pink has two rows and the later one wins; Blue has a row without a material and yields none.
    EXPECT_TRUE(keys.GetMaterial(GenKeyboardColor::Pink) == Material(2u));
    EXPECT_FALSE(keys.GetMaterial(GenKeyboardColor::Blue));
}

TEST_F(RoomPartsTest, ThePilotCrossesKeysButtonsAndSwitches) {
    Launch({.prepare = [] {
        MapDefinition map = AllMaps().front();
        map.build = [](Course& course) {
            course.Stage(Stages::GiantKeys{}, Stages::KeySteps{});
            course.Stage(Stages::ButtonBridge{});
            course.Stage(Stages::SwitchSteps{.botsHelp = false});
        };
        // The map is captured by value because the scene is built after this step has returned and
        // its local copy is gone. Registering under the first map's scene name lets Open find the
        // test's course.
        Scenes::Register(ToString(map.scene), [map](Scene& scene) { BuildMapScene(scene, map); });
    }}).Open(ToString(AllMaps().front().scene));
    EXPECT_EQ(Pilot::For(*game)->Play().deaths, 0);
}

}  // namespace
