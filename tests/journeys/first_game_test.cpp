/*
 * Plays one map from the first launch to the end in a single long test, through two deaths, three
 * boosters and a changed setting, and restarts to see what was saved. Tap carries most of the
 * steps and clears away any advert that a button brings, while the pilot does the running in
 * between. The steps build on each other, so their order matters.
 */
#include "data/saves/pref.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"
#include "playtest/pilot.h"
#include "support/game_test.h"

namespace {

/// Everything here is done as a player does it: by keys and taps, with the bundled server and its adverts.
class FirstGameTest : public GameTest {
protected:
    // The leading colons are needed: inside a fixture, plain Test means the base class from
    // googletest.
    static ::Test::PlayerController& Player() { return *GameManager::Instance()->Player(); }

    void Tap(std::string_view name) {
        game->TapWhenShown(name);
        game->Wait(0.4);
        game->CloseAdvert();
        game->Wait(0.2);
    }
    void RunOffTheEdge() {
        game->Key("A", true);
        EXPECT_TRUE(game->WaitUntil([] { return Player().IsDie(); }));
        // Let go at once, or the revived player would run off again.
        game->Key("A", false);
    }
};

TEST_F(FirstGameTest, FromLaunchThroughDeathsBoostersAndSettingsToAFinishedMap) {
    Launch().Open("Obby");
    Pilot::For(*game)->Play(2);
    const Vec3 pad = Player().Object().Position();

    RunOffTheEdge();
    // Turning the offer down puts the player back at the pad.
    Tap("Revive/Close");
    EXPECT_LT(glm::distance(Player().Object().Position(), pad), 2);

    RunOffTheEdge();
    // Taking the offer revives the player under a shield, away from the pad, with a hint about the
    // ladder until the climb is done.
    Tap("Revive/Get");
    EXPECT_FALSE(Player().IsDie());
    EXPECT_TRUE(Player().IsShield());
    game->Wait(0.5);
    EXPECT_TRUE(game->ShowsText("ladder"));
    Pilot::For(*game)->ClimbBack();
    EXPECT_FALSE(game->ShowsText("ladder"));
    // The shield from the revival has to run out first, or the check after the next tap would
    // prove nothing.
    ASSERT_TRUE(game->WaitUntil([] { return !Player().IsShield(); }, 31));

    Tap("Hud/Shield");
    EXPECT_TRUE(Player().IsShield());
    Tap("Hud/HighJump");
    EXPECT_TRUE(Player().IsHighJump());
    Tap("Hud/Jetpack");
    EXPECT_TRUE(Player().IsIn<::Test::OnJetPackState>());
    // All three boosters were started just before, so one wait outlasts them together.
    game->Wait(31);
    EXPECT_FALSE(Player().IsShield() || Player().IsHighJump() || Player().IsIn<::Test::OnJetPackState>());

    for (const char* button : {"Hud/Settings", "Settings/Music", "Settings/Close"}) Tap(button);

    Pilot::For(*game)->Play();
    Tap("End/Close");
    EXPECT_EQ(game->SceneName(), "Home");
    EXPECT_TRUE(game->ShowsText("100.00 %"));

    game->Restart();
    // Seen again after the restart, the result must have been saved, as must the music switched
    // off above.
    EXPECT_TRUE(game->WaitUntil([&] { return game->ShowsText("100.00 %"); }));
    EXPECT_FALSE(Pref::CanPlaySoundBG());
}

}  // namespace
