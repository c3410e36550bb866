// What the session does at the remote configuration's word, and what it reports.
#include "content/screens/map_screens.h"
#include "data/saves/pref.h"
#include "engine/core/files.h"
#include "flow/triggers/box_ignore_jetpack_gui.h"
#include "support/player_test.h"
#include "ui/gui_manager.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Starts the game with switches written for one test, and reads back both the popups and the
// journal of events that the session leaves.
class SessionRulesTest : public PlayerTest {
protected:
    void StartWith(Json::Object switches, GamePlayRoomMode mode = GamePlayRoomMode::Default,
                   std::function<void()> prepare = {}) {
        // Adds the two click limits to whatever switches the test passes. The file is written
        // before Start, which is handed its folder.
        const Json values = Json(std::move(switches)).Set("MaxClickVideo", 100).Set("MaxClickFull", 100);
        ASSERT_TRUE(Files::Write(server.Path() / "config.json", Json().Set("ad_config", values).Dump()));
        Start({.mode = mode,
               .server = server.Path().string(),
               .prepare = std::move(prepare),
               .build = Screens::AddMapScreens});
    }
    // Checkpoints stand in a row along the forward axis, so number 3 is three spacings from the
    // start.
    void Reach(int checkPoint) {
        game->Place(kForward * kCheckPointSpacing * static_cast<float>(checkPoint));
        game->Wait(0.1);
    }
    /// The journal's lines that hold that text. Quits the game, so that all are written.
    std::vector<std::string> Recorded(std::string_view part) {
        game->Restart();
        const std::string journal = *Files::Read(game->DataFolder() / "events.jsonl");
        std::vector<std::string> lines;
        // Takes only lines that end in a newline: from "a\nb" it returns "a" and drops the
        // unfinished "b".
        for (std::size_t from = 0, to; (to = journal.find('\n', from)) != std::string::npos; from = to + 1) {
            std::string line = journal.substr(from, to - from);
            if (line.find(part) != std::string::npos) lines.push_back(std::move(line));
        }
        return lines;
    }

    TemporaryFolder server;
};

TEST_F(SessionRulesTest, TheCheckPointPopupNeedsANewCheckPointAndAnAdvertOrTheLastOne) {
    const struct {
        GamePlayRoomMode mode;
        bool adverts;
        // The checkpoints out of 1, 2, 4, 3, 4, 5 at which the popup opens. With adverts, 1 comes
        // before InitPopupCheckPoint and 3 and the second 4 are not new, which leaves 2, 4 and 5.
        // Without adverts only the last checkpoint opens it, and in the guess mode none does.
        std::vector<int> opensAt;
    } cases[] = {
        {GamePlayRoomMode::Default, true, {2, 4, 5}},
        {GamePlayRoomMode::Default, false, {5}},
        {GamePlayRoomMode::Guess, true, {2, 4, 5}},
        {GamePlayRoomMode::Guess, false, {}},
    };
    for (const auto& [mode, adverts, opensAt] : cases) {
        StartWith({{"IsShowInter", adverts}, {"InitPopupCheckPoint", 2}, {"TimeBetweenShowFull", 0}}, mode);
        std::vector<int> opened;
        for (const int checkPoint : {1, 2, 4, 3, 4, 5}) {
            Session().SaveCheckPoint(checkPoint);
            GuiManager& gui = GuiManager::Instance();
            if (gui.settings.checkPointGUI->IsActive()) opened.push_back(checkPoint);
            // Closes the popup again, so that the next reading tells about the next checkpoint
            // alone.
            gui.ShowCheckPointGUI(false);
        }
        EXPECT_THAT(opened, ElementsAreArray(opensAt)) << static_cast<int>(mode) << ' ' << adverts;
    }
}

TEST_F(SessionRulesTest, AGiftThatFallsDueWaitsWhileAPopupHoldsTheGameStill) {
    // With no interstitial to be had, a gift that falls due waits for one.
    StartWith({{"IsShowInter", true}, {"TimeBetweenShowFull", 1}}, GamePlayRoomMode::JumpEvolution,
              [] { ScriptedAdNetwork::InUse()->ScriptOf(AdFormat::Interstitial).loadFails = true; });
    GuiManager& gui = GuiManager::Instance();
    const SceneObject& gift = *gui.settings.popupBonusTime;
    game->Wait(62);
    // Makes sure that the gift is overdue, so that it is hidden for want of an interstitial and
    // not because its time has yet to come.
    ASSERT_LE(Session().BonusTimeShowRemain(), 0);
    ASSERT_FALSE(gift.IsActive());

    // The network fills while a checkpoint's popup holds the game still: the gift stays back, or closing either
    // popup would set the game going behind the other.
    gui.ShowCheckPointGUI(true);
    Ads().ScriptOf(AdFormat::Interstitial).loadFails = false;
    // The earlier load failed, so the interstitial is asked for again now that the network can
    // fill it.
    Ads().Load(AdFormat::Interstitial, "");
    game->Wait(0.5);
    EXPECT_FALSE(gift.IsActive());
    EXPECT_EQ(Time::Scale(), 0);

    game->TapWhenShown("CheckPoint/Close");
    // The gift opens once the other popup is gone and then holds the game still itself, which is
    // why the time scale is 0 again.
    ASSERT_TRUE(game->WaitUntil([&] { return gift.IsActive(); }));
    EXPECT_FALSE(gui.settings.checkPointGUI->IsActive());
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(SessionRulesTest, AReviewIsAskedForEverySoManyNewCheckPoints) {
    // Pairs the switch with the requests expected from four new checkpoints: 1, 2, 4 and 5, as the
    // second 1 and 2 are old. Zero never asks, 2 asks twice, -3 counts like 3 and asks once, and
    // -1 asks at all four.
    for (const auto& [every, requests] : {std::pair{0, 0u}, {2, 2u}, {-3, 1u}, {-1, 4u}}) {
        // A first popup at 99 is out of reach here, so no checkpoint popup interrupts the walk.
        StartWith({{"ShowRating", every}, {"InitPopupCheckPoint", 99}});
        for (const int checkPoint : {1, 2, 1, 2, 4, 5}) Reach(checkPoint);
        EXPECT_EQ(Recorded("review_request").size(), requests) << every;
    }
}

TEST_F(SessionRulesTest, SkippedLevelsAreReportedInOrderAndGoingBackReportsNone) {
    StartWith({{"InitPopupCheckPoint", 99}});
    // Going from 1 to 4 must also report the starts of 2 and 3, and going back to 2 must report
    // nothing.
    for (const int checkPoint : {1, 4, 2}) Reach(checkPoint);
    Player().Die();
    game->Wait(3);
    const auto level = [](std::string_view event, int number) {
        // Only characters other than digits may come before the number, so 4 does not match a
        // level 14.
        return testing::AllOf(HasSubstr(event), testing::ContainsRegex(fmt::format(R"("level":"[^"0-9]*{}")", number)));
    };
    // The death comes at checkpoint 2 but is reported for level 4, the furthest one started.
    EXPECT_THAT(Recorded("\"Obby_level_"), ElementsAre(level("start", 0), level("start", 1), level("start", 2),
                                                       level("start", 3), level("start", 4), level("failed", 4)));
}

TEST_F(SessionRulesTest, TheHighJumpAndTheDoublerWorkUntilTheirButtonsHaveCountedDown) {
    // Waits for the landing before it returns, so that the next jump starts from the ground.
    const auto jumpHeight = [&] {
        Jump();
        const float apex = RunToApex();
        RunUntilLanded();
        return apex;
    };
    // The power gained by one jump, which is what the doubler changes; the height would not show
    // it directly.
    const auto powerOfAJump = [&] {
        const float before = Player().JumpPower();
        jumpHeight();
        return Player().JumpPower() - before;
    };
    const struct {
        GamePlayRoomMode mode;
        const char* button;
        const char* placement;
        std::function<float()> measure;
    } cases[] = {
        {GamePlayRoomMode::Default, "Hud/HighJump", "btn_booster_jumpHigh", jumpHeight},
        {GamePlayRoomMode::JumpEvolution, "Hud/DoublePower", "btn_booster_evo_jump_power_x2", powerOfAJump},
    };
    for (const auto& [mode, button, placement, measure] : cases) {
        SCOPED_TRACE(button);
        StartWith({}, mode);
        const float plain = measure();
        game->Tap(button);
        // The boost still works after 25 s and has ended by the measurement that follows 6 s
        // later, so both sides of its end are checked.
        game->Wait(25);
        EXPECT_THAT(Ads().RecordOf(AdFormat::Rewarded).placementsShown, ElementsAre(placement));
        // Asks for 1.4 times the plain value, a margin that both the higher jump and the doubled
        // power have to clear.
        EXPECT_GT(measure(), 1.4f * plain);
        game->Wait(6);
        EXPECT_NEAR(measure(), plain, 0.15f);
    }
}

TEST_F(SessionRulesTest, ALongFallOffersTheJetpackUnlessFallingIsPartOfTheCourse) {
    const struct {
        GamePlayRoomMode mode;
        bool inIgnoreBox;
        bool offered;
    } cases[] = {
        {GamePlayRoomMode::Default, false, true},
        {GamePlayRoomMode::Default, true, false},
        {GamePlayRoomMode::JumpEvolution, false, false},
    };
    for (const auto& [mode, inIgnoreBox, offered] : cases) {
        StartWith({}, mode);
        // The box is 70 high around y = 30, from -5 to 65, so a fall from 50 stays inside it all
        // the way.
        if (inIgnoreBox) AddTrigger({20, 30, 0}, {4, 70, 4}).Add<BoxIgnoreJetpackGUI>();
        game->Place({20, 50, 0});
        // Where no offer is expected, the wait has to run its full 3 s before it returns false.
        EXPECT_EQ(game->WaitUntil([&] { return game->HasButton("Jetpack/Get"); }, 3), offered);
    }
}

}  // namespace
