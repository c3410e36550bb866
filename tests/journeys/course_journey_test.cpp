// Every map in the list, played by the pilot through the whole game.
#include "bots/ai_bot_manager.h"
#include "content/courses/map_definition.h"
#include "data/saves/pref.h"
#include "data/scene_type.h"
#include "data/session_info.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"
#include "playtest/pilot.h"
#include "support/game_test.h"
#include "support/services_test.h"
#include "support/web_server.h"

namespace {

// Gives the names that both Open and the test parameters use. With ordinaryOnly, maps of any mode
// but Default are left out.
std::vector<std::string> MapNames(bool ordinaryOnly) {
    std::vector<std::string> names;
    for (const MapDefinition& map : AllMaps()) {
        if (!ordinaryOnly || map.mode == GamePlayRoomMode::Default) names.push_back(ToString(map.scene));
    }
    return names;
}

// Test names may hold only letters, digits and underscores and must differ within a suite, so the
// scene names have to keep to that.
std::string NameOf(const testing::TestParamInfo<std::string>& info) { return info.param; }

class MapJourney : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    // The rate becomes a fixed step of game time: 60 gives 1/60 s a frame, whatever the real speed
    // of the run.
    void Enter(int framesPerSecond = 60) { Launch({.frameSeconds = 1.0 / framesPerSecond}).Open(GetParam()); }
    // Without a checkpoint the pilot plays on to the end of the map; with one it stops once that
    // checkpoint is reached.
    Pilot::Result Fly(std::optional<int> checkpoint = {}) { return Pilot::For(*game)->Play(checkpoint); }

    // These helpers look everything up at each call, because a restart or a second Enter replaces
    // the session, the player and the route.
    static GameManager& Session() { return *GameManager::Instance(); }
    static Vec3 Position() { return Session().Player()->Object().Position(); }
    static const std::vector<StageRoute>& Stages() { return Scenes::FindFirst<CourseRoute>()->stages; }
};

/// The maps that keep their progress and are run from pad to pad.
class OrdinaryMapJourney : public MapJourney {};

TEST_P(MapJourney, IsFinishedFromAFreshSaveAtAnyFrameRate) {
    // Steps of about 33, 17 and 7 ms; movement that depends on the step length would show up at
    // one of them.
    for (const int framesPerSecond : {30, 60, 144}) {
        SCOPED_TRACE(framesPerSecond);
        Enter(framesPerSecond);
        const Pilot::Result run = Fly();
        fmt::print("{} at {} fps: {:.0f} s, {} deaths\n", GetParam(), framesPerSecond, run.seconds, run.deaths);
        EXPECT_EQ(game->Errors(), 0);
        EXPECT_EQ(AIBotManager::Instance().Bots().size(), 5u) << "bots on the course beside the pilot";
    }
}

TEST_P(OrdinaryMapJourney, ResumesWhereItWasQuit) {
    Enter();
    Fly(3);
    // Read before the restart, which ends the session that holds it.
    const float timePlayed = Session().TimePlayGame();
    game->Restart();
    game->Open(GetParam());

    EXPECT_EQ(Pref::CheckPoint(), 3);
    // The half second allows for the time that counts up while the map opens again.
    EXPECT_NEAR(Session().TimePlayGame(), timePlayed, 0.5f);
    // Checkpoints and stages share their indices, and a stage begins at its checkpoint's pad, so
    // the map needs at least four stages here.
    EXPECT_LT(glm::distance(Position(), Stages()[3].points.front().position), 0.3f);
    Fly(4);
}

// Each round flies to one checkpoint, climbs back to it from the floor where the stage has a way
// back, then dies and must come to life with the same checkpoint saved. The next round starts from
// that respawn, so the rounds depend on their order.
TEST_P(OrdinaryMapJourney, GoesOnAfterARespawnAndAfterAClimbFromTheFloorAtEveryCheckpoint) {
    Enter();
    for (int checkpoint = 0; checkpoint < std::ssize(Stages()); ++checkpoint) {
        const StageRoute& stage = Stages()[checkpoint];
        SCOPED_TRACE(stage.name);
        Fly(checkpoint);
        if (!stage.wayBack.empty()) {
            // The shield keeps the player alive on the floor during the climb. It comes off again
            // before the death below, which is meant to happen without it.
            Session().Player()->SetIsShield(true);
            game->Place(stage.wayBack.front().position + kUp * 0.1f);
            Pilot::For(*game)->ClimbBack();
            EXPECT_LT(glm::distance(Position(), stage.points.front().position), 0.3f);
            Session().Player()->SetIsShield(false);
        }
        Session().Player()->Die();
        // The comma expression closes whatever window is open on every poll, drops that result and
        // waits only for the player to be alive.
        ASSERT_TRUE(game->WaitUntil([&] { return game->CloseSomething(), !Session().Player()->IsDie(); }, 20));
        ASSERT_EQ(Pref::CheckPoint(), checkpoint);
    }
    Fly();
    EXPECT_TRUE(game->HasButton("End/Close"));
}

TEST_P(OrdinaryMapJourney, AsksForNoJumpBeyondFourFifthsOfThePlayersReach) {
    // Route points lie at least this far inside the two edges together, and the capsule overhangs each by its radius.
    constexpr float kInsets = 1;
    Enter();
    const ::Test::MovementTuning& tuning = Session().Player()->settings.movement;
    // Time to fall from rest through a height, h = g t² / 2 solved for t. Gravity is stored as a
    // negative number, hence the minus.
    const auto fallSeconds = [&](float height) { return std::sqrt(2 * height / -tuning.gravity); };
    for (const StageRoute& stage : Stages()) {
        for (std::size_t i = 1; i < stage.points.size(); ++i) {
            const RoutePoint& from = stage.points[i - 1];
            const RoutePoint& to = stage.points[i];
            // The travel of a point tells how it is reached from the one before, so the pair is
            // judged by its second point.
            if (to.travel != Travel::Jump || from.carrier || to.carrier) continue;
            const Vec3 leap = to.position - from.position;
            // This has to stop the test: a leap higher than the jump would put a negative number
            // under the root below.
            ASSERT_LE(leap.y, 0.8f * tuning.jumpHeight) << stage.name;
            // Reach is speed times air time, up to the top of the jump and down to the landing
            // height. With speed 8, gravity -16 and jump height 2, a leap up by 1.5 lasts 0.5 +
            // 0.25 s and reaches 6, so the points may lie 0.8 * 6 + 1 = 5.8 apart.
            const float reach = tuning.moveSpeed * (to.sprint ? tuning.highSpeedScale : 1) *
                                (fallSeconds(tuning.jumpHeight) + fallSeconds(tuning.jumpHeight - leap.y));
            EXPECT_LE(glm::length(Flat(leap)) - kInsets, 0.8f * reach) << stage.name;
        }
    }
}

/// The first map, played while the server does not answer at all.
class OfflineJourney : public GameTest {};

TEST_F(OfflineJourney, HomeWaitsOutTheStartUpAndObbyCanStillBeFinished) {
    const RefusingAddress deadAddress;
    Launch({.server = deadAddress.Url()});
    // This wait is meant to run out. Together with the next one it pins the arrival at Home
    // between 7.8 and 8.8 seconds after the launch.
    EXPECT_FALSE(game->WaitUntil([&] { return game->SceneName() == "Home"; }, 7.8));
    ASSERT_TRUE(game->WaitUntil([&] { return game->SceneName() == "Home"; }, 1));
    game->TapWhenShown("Wifi/Close");
    game->Open("Obby");
    Pilot::For(*game)->Play();
    EXPECT_TRUE(game->HasButton("End/Close"));
    // With a dead server failed fetches are expected, so they are taken out of the log.
    log.TakeErrors("FetchComplete");
}

INSTANTIATE_TEST_SUITE_P(Maps, MapJourney, testing::ValuesIn(MapNames(false)), NameOf);
// Tests belong to the fixture they name, so the ordinary suite does not run the MapJourney test a
// second time.
INSTANTIATE_TEST_SUITE_P(Maps, OrdinaryMapJourney, testing::ValuesIn(MapNames(true)), NameOf);

}  // namespace

namespace {

/// The parts of a course that do something. Each stands in at least one map, or it is built for nothing. Left out:
/// the keyboard and ball records, which only describe how a map was authored, bullets, which are fired, and the
/// moving-platform meter, which the hit box adds to whatever tagged platform the player touches.
constexpr std::string_view kCourseParts[] = {
    "AddRotLoop",
    "AnimatorVisibility",
    "AutoFillTrigger",
    "Bazooka",
    "BazookaBoss",
    "BomberForce",
    "Bombers",
    "BookMove",
    "BossAnimationEvent",
    "BotEventTrigger",
    "BoxEventTrigger",
    "BoxIgnoreJetpackGUI",
    "BoxShield",
    "BrightBreak",
    "BulletPooling",
    "ButtonRedGreen",
    "BuyHoldRelay",
    "BuyStairInteraction",
    "CameraDistanceShow",
    "CameraVitualManager",
    "CheckPoint",
    "CollectInMap",
    "CollectInMapFlyTargets",
    "Destructure",
    "Door",
    "DoorTrigger",
    "EvoCupPickup",
    "EvoPetTrigger",
    "FarSleepers",
    "FireBoss",
    "FireThorn",
    "FloatSwing",
    "GlassBreak",
    "GoldBrickCollector",
    "GoldBrickInteraction",
    "GroupModelTrigger",
    "HeartGroupGuess",
    "ImageGuess",
    "JetPackWalkTrigger",
    "JetpackTrigger",
    "JetpackTriggerSpawner",
    "KeyboardKey",
    "MapGuess",
    "ModelTrigger",
    "MoveLoop",
    "MoveTween",
    "ObjectManager",
    "PetTrigger",
    "RandomColorMaterials",
    "RedGreenSwitch",
    "RobotFire",
    "RoomGuess",
    "RotateAuto",
    "RotateTween",
    "ShoeTrigger",
    "SoundTriggerBtn",
    "SpinYFastThenSlow",
    "StairTransparent",
    "TextureScrolling",
    "Trap",
    "TrapMovement",
    "TrapRotation",
    "TrapTrigger",
    "TrggerOpenDoor",
    "TriggerModelManager",
    "UILookAt",
    "WinForceNew",
    "WindFlyForce",
    "WindForce",
    "WingTrigger",
    "WormBodyFollow",
    "WormFlyingHeadAI",
    "WormWarning",
};

TEST(CourseParts, EachStandsInSomeMap) {
    // Declared before the game so that it is destroyed after it and outlives whatever the game
    // logs while closing.
    LogRecorder log;
    GameDriver game({.frameSeconds = 1.0 / 30});
    // The transparent comparison lets contains take a string_view without building a string.
    std::set<std::string, std::less<>> used;
    for (const std::string& map : MapNames(false)) {
        game.Open(map);
        // Inactive objects count too, since many parts wait switched off. The name is that of the
        // object's real type, so a derived part does not count for its base.
        for (const Component* component : Scenes::FindAll<Component>(Inactive::Include))
            used.insert(SimpleTypeName(typeid(*component)));
    }
    // Gathered first, so that one failure names all the unused parts.
    std::vector<std::string_view> unused;
    for (const std::string_view part : kCourseParts) {
        if (!used.contains(part)) unused.push_back(part);
    }
    EXPECT_THAT(unused, testing::IsEmpty());
}

}  // namespace
