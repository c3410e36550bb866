// The ladders from the floor up to the checkpoints' pads, for a player who is shielded on a deadly floor.
#include "content/courses/map_definition.h"
#include "content/courses/route.h"
#include "data/saves/pref.h"
#include "data/scene_type.h"
#include "engine/physics/collider.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"
#include "playtest/pilot.h"
#include "support/game_test.h"

namespace {

const std::vector<StageRoute>& Stages() { return Scenes::FindFirst<CourseRoute>()->stages; }

/// Solid things that take up some of a standing player's room at that place on the floor.
std::vector<std::string> InTheWayAt(Vec3 feet) {
    std::vector<std::string> found;
    for (const Collider* collider : Scenes::FindAll<Collider>(Inactive::Include)) {
        if (collider->IsTrigger() || collider->Object().HasTag("Player")) continue;
        for (const float height : {0.5f, 0.9f, 1.5f}) {
            const Vec3 point = feet + kUp * height;
            if (glm::distance(collider->ClosestPoint(point), point) < 0.3f) {
                found.push_back(collider->Object().Name());
                break;
            }
        }
    }
    return found;
}

TEST(WayBack, SetsOffFromOpenFloorInEveryMap) {
    LogRecorder log;
    GameDriver game({.frameSeconds = 1.0 / 30});
    for (const MapDefinition& map : AllMaps()) {
        game.Open(ToString(map.scene));
        if (!Scenes::FindFirst<CourseRoute>()) continue;
        for (const StageRoute& stage : Stages()) {
            if (stage.wayBack.empty()) continue;
            EXPECT_THAT(InTheWayAt(stage.wayBack.front().position), testing::IsEmpty())
                << ToString(map.scene) << ", " << stage.name;
        }
    }
}

using GuessWayBack = GameTest;

TEST_F(GuessWayBack, TakesAShieldedPlayerFromTheFloorUpToTheFlag) {
    Launch().Open("Guess");
    GameManager& session = *GameManager::Instance();
    // A room that ends on an ordinary pad, and one whose wide pad holds a zone.
    for (const int checkpoint : {1, 5}) {
        SCOPED_TRACE(checkpoint);
        const StageRoute& stage = Stages()[checkpoint];
        game->Place(stage.points.front().position + kUp * 0.1f);
        ASSERT_TRUE(game->WaitUntil([&] { return Pref::CheckPoint() == checkpoint; }, 1));

        session.Player()->SetIsShield(true);
        game->Place(stage.wayBack.front().position + Vec3(-6, 0.1f, 0));
        game->Wait(0.5);
        Pilot::For(*game)->ClimbBack();
        EXPECT_LT(glm::distance(session.Player()->Object().Position(), stage.points.front().position), 0.3f);
        session.Player()->SetIsShield(false);
    }
}

}  // namespace
