/*
 * Runs the bots on a bare, straight course and checks them from their arrival to their leaving:
 * the checkpoint windows round the player, deaths and shields, name tags and odd data. StartAt
 * builds the route, adds the bots and places the player; Put and MovePlayerTo then arrange who is
 * where, and game->Wait lets the time pass. A bot's id is also its index in the manager's list, so
 * a test has to wait until enough bots are out before it asks for one. The waits follow the bots'
 * own timings and have to change with them.
 */
#include "content/bots/bots.h"

#include "bots/ai_bot_manager.h"
#include "bots/ai_bot_movement.h"
#include "bots/ai_point_manager.h"
#include "content/courses/route.h"
#include "data/saves/pref.h"
#include "engine/core/files.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/graphics/paint/world_text.h"
#include "flow/session/game_manager.h"
#include "framework/tag_const.h"
#include "player/body/pet_model_manager.h"
#include "support/player_test.h"

namespace {

using testing::AnyOf;

/// Bots on the bare course, whose route runs straight from each checkpoint to the next and a little past the last.
class BotsTest : public PlayerTest {
protected:
    void StartAt(int checkPoint, std::string server = {}, GamePlayRoomMode mode = GamePlayRoomMode::Default) {
        Start({.mode = mode, .server = std::move(server), .build = [](MapScene& map) {
                   auto& route = map.course.root->Add<CourseRoute>();
                   for (int i = 0; i < kCheckPoints; ++i) {
                       const Vec3 pad = kForward * kCheckPointSpacing * static_cast<float>(i);
                       // A stage is one straight piece up to the next checkpoint. The last has no
                       // next one and ends 20 metres on, which is why the end point test waits for
                       // a bot to get past 19.
                       route.stages.push_back(
                           {"Straight", {{pad}, {pad + kForward * (i + 1 < kCheckPoints ? kCheckPointSpacing : 20)}}});
                   }
                   map.course.route = route;
                   Bots::AddToMap(map);
               }});
        MovePlayerTo(checkPoint);
    }
    void MovePlayerTo(int checkPoint) {
        game->Place(kForward * kCheckPointSpacing * static_cast<float>(checkPoint));
        game->Wait(0.1);
    }
    /// Sends the bot off from that checkpoint.
    static void Put(int id, int checkPoint) {
        // Sets the number and also sends the bot off. The end point test calls SetCheckPoint
        // alone, to change the number of a bot that is already on its way.
        Bot(id).SetCheckPoint(checkPoint);
        Manager().OnRespawn(id, checkPoint);
    }
    void Touch(AIBotMovement& bot, std::string_view tag) {
        // The trigger is put where the bot is now and taken away after 0.05 seconds, so that one
        // touch cannot count again later. Those 0.05 seconds are part of the timings in the tests
        // below.
        SceneObject& trigger = AddTrigger(bot.Object().Position(), Vec3(1), tag);
        game->Wait(0.05);
        trigger.DestroyNow();
    }

    static AIBotManager& Manager() { return AIBotManager::Instance(); }
    static AIBotMovement& Bot(int id) { return *Manager().Bots().at(id); }
    static std::vector<bool> Shown() {
        std::vector<bool> shown;
        for (const auto& bot : Manager().Bots()) shown.push_back(bot->Object().IsActive());
        return shown;
    }
};

TEST_F(BotsTest, FiveAppearTwoSecondsApartNearThePlayerAndRunOn) {
    StartAt(0);
    for (std::size_t count = 1; count <= 5; ++count) {
        game->Wait(2);
        // Stops the test when the count is wrong, since back() on an empty list would be
        // undefined.
        ASSERT_EQ(Manager().Bots().size(), count);
        const AIBotMovement& bot = *Manager().Bots().back();
        EXPECT_EQ(bot.Object().Name(), fmt::format("AI_{}", count - 1));
        EXPECT_THAT(bot.CheckPoint(), AnyOf(0, 1));
        EXPECT_THAT(bot.Object().GetInChildren<WorldText>(Inactive::Include)->Text(), testing::Not(testing::IsEmpty()));
    }
    // Bot 2 starts again from checkpoint 0 so that its progress has a known start. Half a minute
    // later it must have reached 1, and no sixth bot may have joined.
    Put(2, 0);
    game->Wait(30);
    EXPECT_EQ(Manager().Bots().size(), 5u);
    EXPECT_EQ(Bot(2).CheckPoint(), 1);
}

TEST_F(BotsTest, TheRemoteSwitchKeepsThemAway) {
    const TemporaryFolder server;
    // The folder plays the part of the server, and StartAt passes its path on. In the five seconds
    // below two bots would have come out without the switch.
    ASSERT_TRUE(Files::Write(server.Path() / "config.json", R"({"ad_config": {"HideKpop": true}})"));
    StartAt(0, server.Path().string());
    MovePlayerTo(1);
    game->Wait(5);
    EXPECT_THAT(Manager().Bots(), testing::IsEmpty());
}

TEST_F(BotsTest, ANewCheckpointTakesAwayThoseOutsideTheirWindowsAndAllComeBack) {
    StartAt(1);
    game->Wait(10);
    // Each id has a window of its own round the player's checkpoint, here 2. Bot 2 stays although
    // it is three ahead, while bot 0 goes at two ahead; bots 3 and 4 both lie two behind, and only
    // bot 4 may stay.
    const int places[] = {4, 1, 5, 0, 0};
    for (int id = 0; id < 5; ++id) Put(id, places[id]);
    MovePlayerTo(2);
    EXPECT_THAT(Shown(), testing::ElementsAre(false, true, true, false, true));

    // A second change, which brings the waiting ones' old places into their windows, must not forget them.
    MovePlayerTo(3);
    game->Wait(8.1);
    EXPECT_THAT(Shown(), testing::Each(true));
}

TEST_F(BotsTest, ABotRunningAHiddenStretchBehindThePlayerIsNotDrawnThere) {
    StartAt(3);
    // Bots come two seconds apart, so after ten all five are out and id 4 exists.
    game->Wait(10);
    AIBotMovement& bot = Bot(4);
    const auto isBodyDrawn = [&] { return !bot.Object().GetAllInChildren<ModelRenderer>().empty(); };
    // The last id may lag three checkpoints, and here each checkpoint shows its own section alone.
    Put(4, 1);
    game->Wait(0.5);
    EXPECT_FALSE(isBodyDrawn());
    EXPECT_FALSE(bot.settings.txtName->IsActiveAndEnabled());

    // Loading a section changes what is shown without moving the player or the bot. The body must
    // appear with section 1, where the bot runs, and go again with section 3.
    GameManager::Instance()->LoadMap(1);
    game->Wait(0.1);
    EXPECT_TRUE(isBodyDrawn());
    GameManager::Instance()->LoadMap(3);
    game->Wait(0.1);
    EXPECT_FALSE(isBodyDrawn());

    // The bot runs on while it is not drawn. Once it reaches checkpoint 3, whose section is the
    // one on show, its body has to come back.
    ASSERT_TRUE(game->WaitUntil([&] { return bot.CheckPoint() == 3; }, 90));
    game->Wait(0.1);
    EXPECT_TRUE(isBodyDrawn());
}

TEST_F(BotsTest, TwoTrapsKillAndTheThirdGivesAShieldThatOnlyTheNetIgnores) {
    StartAt(0);
    game->Wait(2);
    AIBotMovement& bot = Bot(0);
    for (int death = 0; death < 2; ++death) {
        // Remembers the body before the death: the bot must come back with another one, not with
        // the same object.
        const AnimState* body = bot.Object().GetInChildren<AnimState>();
        Touch(bot, TagConst::TRAP);
        // With the 0.05 seconds inside Touch, the bot is still dead at 0.95 seconds and back by
        // 1.15, so a death lasts about one second.
        game->Wait(0.9);
        EXPECT_TRUE(bot.TargetIsDie());
        game->Wait(0.2);
        EXPECT_FALSE(bot.TargetIsDie());
        EXPECT_NE(bot.Object().GetInChildren<AnimState>(), body);
    }
    // The first of these touches is the third trap and gives the shield; the second must then do
    // nothing.
    for (int touch = 0; touch < 2; ++touch) Touch(bot, TagConst::TRAP);
    EXPECT_TRUE(bot.IsShield());
    EXPECT_FALSE(bot.TargetIsDie());
    Touch(bot, TagConst::TRAP_TELE);
    EXPECT_TRUE(bot.TargetIsDie());
    // The shield outlives the death by the net and is timed from the touch that gave it. Three
    // touches and this wait make 14.65 seconds, when it is still on; at 15.15 it is off.
    game->Wait(14.5);
    EXPECT_TRUE(bot.IsShield());
    game->Wait(0.5);
    EXPECT_FALSE(bot.IsShield());
}

TEST_F(BotsTest, AtTheEndPointABotIsPutBackBesideThePlayerOrLeavesIfThePlayerIsPast) {
    constexpr int kLast = kCheckPoints - 1;
    StartAt(kLast);
    game->Wait(2);
    Put(0, kLast);
    const auto metresPastLastPad = [] { return Bot(0).Object().Position().z - kLast * kCheckPointSpacing; };
    ASSERT_TRUE(game->WaitUntil([&] { return metresPastLastPad() > 19; }));
    // The bot is about to reach the end of the last stage. Its checkpoint equals the player's, so
    // it goes back to the last pad instead of leaving.
    game->Wait(0.5);
    EXPECT_LT(metresPastLastPad(), 1);
    EXPECT_EQ(Bot(0).CheckPoint(), kLast);

    ASSERT_TRUE(game->WaitUntil([&] { return metresPastLastPad() > 19; }));
    // One checkpoint behind the player, the same arrival at the end now makes the bot leave for
    // good.
    Bot(0).SetCheckPoint(kLast - 1);
    game->Wait(5);
    EXPECT_TRUE(Bot(0).IsEnd());
    EXPECT_FALSE(Bot(0).Object().IsActive());
}

TEST_F(BotsTest, AShieldBoxHidesABotFromTheWormButNotFromTraps) {
    StartAt(0);
    game->Wait(2);
    AIBotMovement& bot = Bot(0);
    // The bot keeps running, so the box is large enough to hold it still while the trap below is
    // tried.
    SceneObject& box = AddTrigger(bot.Object().Position(), Vec3(8), TagConst::BOXSHIELD);
    game->Wait(0.05);
    EXPECT_TRUE(bot.TargetIsBoxShield());
    Touch(bot, TagConst::TRAP);
    EXPECT_TRUE(bot.TargetIsDie());
    // Moving the box away, rather than destroying it, makes the bot leave a trigger that still
    // exists.
    box.SetPosition(kUp * 50.0f);
    game->Wait(0.05);
    EXPECT_FALSE(bot.TargetIsBoxShield());
}

TEST_F(BotsTest, InTheEvolutionModeTheyArePetsWithAHeadAndShoes) {
    StartAt(0, {}, GamePlayRoomMode::JumpEvolution);
    game->Wait(2);
    const auto* pet = Bot(0).Object().GetInChildren<PetModelManager>();
    ASSERT_NE(pet, nullptr);
    // Exactly one child means that the part was put on, and put on only once.
    EXPECT_EQ(pet->settings.pointHead->ChildCount(), 1);
    EXPECT_EQ(pet->settings.pointLegsLeft.at(0)->ChildCount(), 1);
}

TEST_F(BotsTest, OfTwoNameTagsInOnePlaceOnlyOneShows) {
    StartAt(0);
    game->Wait(4);
    // Stops the bots from running out of the places they are given. Frames still go by, so the
    // tags must settle during the waits even at a time scale of 0.
    Time::SetScale(0);
    Bot(0).Object().SetPosition({0, 0, 8});
    // At 0.3 metres apart the second tag gives way to the first; at 5 metres it must come back in
    // full.
    for (const auto& [aside, opacity] : {std::pair{0.3f, 0.0f}, {5.0f, 1.0f}}) {
        Bot(1).Object().SetPosition({aside, 0, 8});
        game->Wait(0.4);
        EXPECT_EQ(Bot(0).settings.txtName->settings.opacity, 1);
        EXPECT_EQ(Bot(1).settings.txtName->settings.opacity, opacity);
    }
}

TEST_F(BotsTest, ANameDoesNotFlashWhileItsBotKeepsPaceJustBeyondThePlayer) {
    StartAt(0);
    game->Wait(4);
    Time::SetScale(0);
    const Vec3 head = Position() + kUp * 1.3f;
    const Vec3 toLens = Normalized(Camera::Main()->Object().Position() - head);
    // Three metres to the side of the line of sight, so that only the distance beyond the player
    // changes from step to step.
    const Vec3 aside = Normalized(glm::cross(toLens, kUp)) * 3.0f;
    const WorldText& name = *Bot(0).settings.txtName;
    // Metres beyond the player along the line of sight, one frame each: about where a name goes, it keeps its state.
    const std::pair<float, bool> steps[] = {{2, true}, {0.25f, false}, {0.35f, false}, {0.25f, false}, {0.35f, false},
                                            {1, true}, {0.25f, false}, {0.9f, true},   {0.35f, true},  {0.25f, false}};
    for (const auto& [beyond, shown] : steps) {
        Bot(0).Object().SetPosition(head - toLens * beyond + aside - kUp * 1.3f);
        game->Frame();
        EXPECT_EQ(name.Object().IsActive(), shown) << beyond << " m beyond";
    }
}

TEST_F(BotsTest, OddDataNeitherCrashesNorHangs) {
    StartAt(0);
    game->Wait(2);
    AIBotMovement& bot = Bot(0);
    // With the same model twice, a search for one unlike the last would never end.
    bot.settings.models = {bot.settings.models[0], bot.settings.models[0]};
    // Numbers off either end of the course have to be brought into range. After 99 the bot must
    // stand near the last pad.
    for (const int checkPoint : {-3, 99}) Manager().OnRespawn(0, checkPoint);
    EXPECT_NEAR(bot.Object().Position().z, (kCheckPoints - 1) * kCheckPointSpacing, 2);

    // With no next points left, the bot that comes out during this wait finds nowhere to go. It
    // must log that once and head for the next checkpoint's point instead.
    for (AIPointManager* points : Scenes::FindAll<AIPointManager>()) points->CheckPoint()->settings.nextPoints.clear();
    game->Wait(2);
    EXPECT_EQ(log.TakeErrors("Point MOve null??"), 1);
    EXPECT_EQ(Bot(1).CurrentAIPoint(), Manager().GetNextCheckPoint(Bot(1).CheckPoint()));

    // Without a template AddBot must add nothing. The template is put back so that the next
    // attempt can fail only for want of points.
    const Template model = std::exchange(Manager().settings.aiPrefabs, {});
    Manager().AddBot();
    EXPECT_EQ(Manager().Bots().size(), 2u);
    Manager().settings.aiPrefabs = model;

    for (AIPointManager* points : Scenes::FindAll<AIPointManager>()) points->DestroyComponent();
    // Lets the frame pass before InitPoints gathers the points anew and finds none.
    game->Frame();
    Manager().InitPoints();
    Manager().AddBot();
    EXPECT_EQ(Manager().Bots().size(), 2u);
    // Bots that were out already have nowhere to be sent.
    Manager().OnRespawn(0, 0);
    Manager().OnCompleted(1, 99);
    EXPECT_FALSE(Bot(1).Object().IsActive());
}

}  // namespace
