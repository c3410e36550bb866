/*
 * Checks what a session remembers and what its buttons do: checkpoints, play time, boosters,
 * revives and teleports. Tests move the player with Reach and compare the saved values with the
 * sections and checkpoints on show. State from an earlier visit is either written in the prepare
 * step, ahead of the session's first read, or left behind by a Relaunch. The gift timer is tested
 * alone at the end, without a game.
 */
#include "data/saves/key_pref.h"
#include "data/saves/pref.h"
#include "engine/online/device.h"
#include "flow/session/bonus_gift_timer.h"
#include "flow/session/check_point.h"
#include "support/player_test.h"

namespace {

class SessionTest : public PlayerTest {
protected:
    void Reach(int checkPoint) {
        game->Place(kForward * kCheckPointSpacing * static_cast<float>(checkPoint));
        game->Wait(0.1);
    }
    // Works from where the player stands and not from saved values, so it also shows a respawn in
    // the wrong place. A player at 2.1 spacings counts as at checkpoint 2.
    static int PlayersCheckPoint() { return RoundToInt(Position().z / kCheckPointSpacing); }
    // The indices of the course sections that are switched on.
    static std::vector<int> ShownSections() {
        std::vector<int> shown;
        for (int i = 0; i < kCheckPoints; ++i) {
            if (Session().Maps()[i]->Object().IsActive()) shown.push_back(i);
        }
        return shown;
    }
    static bool LooksReached(int checkPoint) {
        return Session().ListCheckPoints()[checkPoint]->settings.on->IsActive();
    }
    static const std::vector<std::string>& RewardedShown() {
        return Ads().RecordOf(AdFormat::Rewarded).placementsShown;
    }
    // A bare object to pass to the button handlers, which take the popup they were pressed in.
    static SceneObject& Popup() { return Scenes::Current().Add("Popup"); }
};

TEST_F(SessionTest, TheRespawnPointFollowsThePlayerAndTheFurthestOnlyGrows) {
    Start();
    Reach(3);
    Reach(1);
    // Leaves checkpoint 1 and comes back to it. A return to the current respawn point does not
    // vibrate, so the count stays at two, for 3 and for the first 1.
    game->Place({50, 0, 0});
    game->Wait(0.1);
    Reach(1);
    // CheckPoint is where the player respawns and may go back; CheckPointCurrent holds the
    // furthest one reached.
    EXPECT_EQ(Pref::CheckPoint(), 1);
    EXPECT_EQ(Session().CheckPointCurrent(), 3);
    EXPECT_EQ(Device::VibrationCount(), 2);
    EXPECT_THAT(ShownSections(), testing::ElementsAre(1));
    EXPECT_TRUE(LooksReached(3));
    EXPECT_FALSE(LooksReached(4));
}

TEST_F(SessionTest, ALaterVisitResumesWithTheSameCheckPointAndPlayTime) {
    Start();
    Reach(2);
    game->Wait(5);
    // Stops the clock, so that the next 5 s must not be added to the saved time.
    Session().SetIsPlaying(false);
    const float played = Session().TimePlayGame();
    game->Wait(5);
    Relaunch();
    EXPECT_EQ(PlayersCheckPoint(), 2);
    EXPECT_THAT(ShownSections(), testing::ElementsAre(2));
    EXPECT_TRUE(LooksReached(2));
    EXPECT_GT(played, 5);
    // The 0.3 s on top is what the new visit has counted by the time it is read.
    EXPECT_NEAR(Session().TimePlayGame(), played + 0.3f, 0.05f);
}

TEST_F(SessionTest, PlayTimeKeepsCountingOnAMapPlayedForDays) {
    // Added to a float, a frame of 1/60 s counts as two frames past 2^18 s (73 hours), and as none past 2^19 s.
    for (const float savedHours : {0.0f, 80.0f, 150.0f}) {
        // 80 hours are 288,000 s, past 2^18 = 262,144, and 150 hours are 540,000 s, past 2^19 =
        // 524,288. Both kinds of rounding are therefore met.
        const float saved = savedHours * 3600;
        Start({.prepare = [saved] {
            Preferences::SetFloat(KeyPref::ProgressKey(KeyPref::TIME_PLAY, SceneType::Obby), saved);
        }});
        const float before = Session().TimePlayGame();
        game->Wait(10);
        // Ten seconds would come out as about 20 or as 0 if frames were added to a float, far
        // outside the tolerance.
        EXPECT_NEAR(Session().TimePlayGame() - before, 10, 0.5f) << "after " << savedHours << " hours";
    }
}

TEST_F(SessionTest, TheGuessRoomBeginsAfreshAtEachVisit) {
    Start({.mode = GamePlayRoomMode::Guess});
    Reach(2);
    game->Wait(2);
    Relaunch();
    EXPECT_EQ(PlayersCheckPoint(), 0);
    EXPECT_FALSE(LooksReached(1));
    EXPECT_LT(Session().TimePlayGame(), 1);
}

TEST_F(SessionTest, SavedCheckPointsFarOutOfRangeAreRepaired) {
    using Limits = std::numeric_limits<int>;
    // The extremes of int also catch arithmetic on the saved value that would overflow before it
    // is brought into range.
    for (const auto& [saved, repaired] : {std::pair{Limits::max(), kCheckPoints - 1}, {Limits::min(), 0}}) {
        Start({.prepare = [saved] {
            Preferences::SetInt(KeyPref::CheckPointForScene(SceneType::Obby), saved);
            Preferences::SetInt(KeyPref::CheckPointCurrentForScene(SceneType::Obby), saved);
        }});
        EXPECT_EQ(PlayersCheckPoint(), repaired);
        EXPECT_EQ(Session().CheckPointCurrent(), repaired);
        EXPECT_EQ(Pref::CheckPointMax(), kCheckPoints - 1);
    }
}

TEST_F(SessionTest, ABoosterSpendsAFreeUseBeforeItAsksForAnAdvert) {
    Start({.prepare = [] { Pref::SetBoosterJetpackFreeUses(1); }});
    Session().BtnJetPack();
    // A second press in flight must neither spend another use nor show an advert.
    Session().BtnJetPack();
    EXPECT_TRUE(Player().IsIn<::Test::OnJetPackState>());
    EXPECT_EQ(Pref::BoosterJetpackFreeUses(), 0);
    // Switched off, the jetpack keeps its time, and the booster stays shut until the time has run out in flight.
    Session().ButtonChange();
    EXPECT_FALSE(Player().IsIn<::Test::OnJetPackState>());
    Session().BtnJetPack();
    EXPECT_THAT(RewardedShown(), testing::IsEmpty());
    Session().ButtonChange();
    // Runs the flight out at once; the next frames notice it and end the state.
    Player().States().jetPack.timeJetpack = 0;
    game->Wait(0.1);
    EXPECT_FALSE(Player().IsIn<::Test::OnJetPackState>());

    Session().BtnJetPack();
    game->Wait(0.2);
    EXPECT_TRUE(Player().IsIn<::Test::OnJetPackState>());
    EXPECT_THAT(RewardedShown(), testing::ElementsAre("btn_booster_jetpack"));
}

TEST_F(SessionTest, AReviveStandsUpInPlaceWithAShieldThatRunsOut) {
    Start();
    game->Place({20, 0, 0});
    Player().Die();
    SceneObject& popup = Popup();
    // A failed advert leaves the player dead and the popup open, so that they can try again.
    Ads().ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::FailsToDisplay;
    Session().BtnRevive(popup);
    game->Wait(0.5);
    EXPECT_TRUE(Player().IsDie() && popup.IsActive());

    Ads().ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::Watched;
    Session().BtnRevive(popup);
    // The shield is still up 29 s after the revive and gone at 30.5 s, so it lasts about 30 s.
    game->Wait(29);
    EXPECT_FALSE(Player().IsDie() || popup.IsActive());
    // The player gets up where they fell, at x = 20, and not at a checkpoint.
    EXPECT_NEAR(Position().x, 20, 0.01f);
    EXPECT_TRUE(Player().IsShield());
    game->Wait(1.5);
    EXPECT_FALSE(Player().IsShield());
}

TEST_F(SessionTest, ATeleportGoesToTheFurthestCheckPoint) {
    Start();
    Reach(4);
    Reach(1);
    // The kind of popup set here decides the placement under which the advert is reported.
    Session().SetTypePopupAds(GameManager::TypePopup::CpBackTele);
    // Time stands still, as it does under a popup, so the teleport has to set it going again.
    Time::SetScale(0);
    Session().BtnTeleport(Popup());
    game->Wait(0.2);
    EXPECT_EQ(PlayersCheckPoint(), 4);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(RewardedShown(), testing::ElementsAre("popup_backCp_Die"));
}

TEST_F(SessionTest, DecliningTheGuessReviveShowsTheFirstSectionAgain) {
    Start({.mode = GamePlayRoomMode::Guess});
    Reach(4);
    Session().BtnNoThanksReviveGuess(Popup());
    game->Wait(0.2);
    EXPECT_EQ(PlayersCheckPoint(), 0);
    // Declining also takes back the furthest checkpoint, which otherwise only grows.
    EXPECT_EQ(Session().CheckPointCurrent(), 0);
    EXPECT_THAT(ShownSections(), testing::ElementsAre(0));
}

TEST(BonusGiftTimerTest, TheFirstGiftComesAMinuteLaterThanTheOthers) {
    BonusGiftTimer timer;
    // A negative interval turns the timer off, however much time passes.
    timer.Start(-1);
    EXPECT_FALSE(timer.Tick(1000));
    // The first gift is due at 120 + 60 = 180 s: nothing at 179, then true with one more second.
    timer.Start(120);
    EXPECT_FALSE(timer.Tick(179));
    EXPECT_TRUE(timer.Tick(1));
    // Once shown, the timer stands still until Reset, after which the plain 120 s apply.
    timer.MarkShown();
    EXPECT_FALSE(timer.Tick(1000));
    timer.Reset();
    EXPECT_FALSE(timer.Tick(119));
    EXPECT_TRUE(timer.Tick(1));
}

}  // namespace
