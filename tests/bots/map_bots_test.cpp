/*
 * Opens the maps in the real game and checks that bots can play them through. One test examines
 * the navigation as it stands: attached links, a point manager for each checkpoint and a path for
 * the ways a bot can be sent. The other makes one bot run the stages in turn, which also covers
 * traps, links and movement that a path query does not see. Both run once per scene, under the
 * scene's name.
 */
#include "bots/ai_bot_manager.h"
#include "bots/ai_bot_movement.h"
#include "bots/ai_point_manager.h"
#include "content/courses/map_definition.h"
#include "data/saves/pref.h"
#include "data/scene_type.h"
#include "devtools/nm_link_placer.h"
#include "engine/navigation/nav_surface.h"
#include "flow/session/check_point.h"
#include "flow/session/game_manager.h"
#include "support/game_test.h"

namespace {

using testing::IsEmpty;

/// Runs on every map that there is.
class MapBotsTest : public GameTest, public testing::WithParamInterface<SceneType> {
protected:
    // A stage may take up to 300 seconds of game time; at a thirtieth of a second per frame that
    // is at most 9000 frames.
    void SetUp() override { Launch({.frameSeconds = 1.0 / 30}).Open(ToString(GetParam())); }

    // Climbs to the root and joins the names on the way back, as in "Course/Stage/Point", so that
    // a failure tells apart objects of the same name.
    static std::string PathOf(const SceneObject& object) {
        return object.Parent() ? fmt::format("{}/{}", PathOf(*object.Parent()), object.Name()) : object.Name();
    }

    // Joins two separate findings, the placer tool's and the surface's own. A link found by both
    // is listed twice, which does not matter to a test that wants the list empty.
    static std::vector<std::string> BrokenLinks() {
        NavSurface& surface = *NavSurface::Current();
        auto& tool = surface.Object().Add<BrenkX1Tool::NM_Link_Placer>();
        tool.CheckBrokenNavMeshLinks();
        std::vector<std::string> broken;
        for (const Ref<NavLink>& link : tool.BrokenNavMeshLinks()) broken.push_back(link->Object().Name());
        for (const NavLink* link : surface.UnattachedLinks()) broken.push_back(link->Object().Name());
        return broken;
    }

    /// Every way that a bot can be sent: from a spawn position to a first waypoint, and from a waypoint to the next.
    static std::vector<std::string> UnreachableWaypoints() {
        std::vector<std::string> unreachable;
        // Tries the way from one place to each of the point's next points. The corners are only
        // scratch space, since what counts is whether a path exists. A point without next points
        // adds nothing.
        const auto check = [&](const SceneObject& from, const AiPoint& leadingTo) {
            std::vector<NavMesh::Corner> corners;
            for (const Ref<AiPoint>& to : leadingTo.settings.nextPoints) {
                if (NavSurface::Current()->Mesh().FindPath(from.Position(), to->Object().Position(), corners)) continue;
                unreachable.push_back(fmt::format("{} to {}", PathOf(from), PathOf(to->Object())));
            }
        };
        for (const AIPointManager* points : Scenes::FindAll<AIPointManager>()) {
            // A spawn position has no next points of its own; a bot that starts there goes to
            // those of the checkpoint's point.
            for (const SceneObject* spawn : points->settings.aiPointSpawnParent->Children())
                check(*spawn, *points->CheckPoint());
        }
        for (const AiPoint* point : Scenes::FindAll<AiPoint>()) check(point->Object(), *point);
        return unreachable;
    }
};

TEST_P(MapBotsTest, EveryLinkIsAttachedAndEveryWaypointCanBeReached) {
    ASSERT_TRUE(NavSurface::Current());
    // A stage without its manager would have no spawn positions to check and would slip through
    // the list below, so the numbers are compared too.
    EXPECT_EQ(Scenes::FindAll<AIPointManager>().size(), GameManager::Instance()->ListCheckPoints().size());
    EXPECT_THAT(BrokenLinks(), IsEmpty());
    EXPECT_THAT(UnreachableWaypoints(), IsEmpty());
}

TEST_P(MapBotsTest, ABotGetsThroughEveryStage) {
    AIBotManager& manager = AIBotManager::Instance();
    ASSERT_TRUE(game->WaitUntil([&] { return manager.Bots().size() == 5; }, 15));
    AIBotMovement& bot = *manager.Bots()[2];
    const auto& checkPoints = GameManager::Instance()->ListCheckPoints();
    for (int stage = 0; stage < std::ssize(checkPoints); ++stage) {
        // The player stays where it is, out of harm's way; only the sections and the bots' window move on.
        Pref::SetCheckPoint(stage);
        GameManager::Instance()->LoadMap(stage);
        manager.Reload();
        // Reload may have taken the bot away, and it may be in the middle of a death. It is sent
        // off only when it is out and alive.
        ASSERT_TRUE(game->WaitUntil([&] { return bot.Object().IsActive() && !bot.TargetIsDie(); }, 15));
        bot.SetCheckPoint(stage);
        manager.OnRespawn(bot.Id(), stage);
        // Passing a stage raises the bot's checkpoint. The last stage has no further checkpoint,
        // so there it is enough to come within a metre of the end point.
        const auto isThrough = [&] {
            const AiPoint& goal = *bot.CurrentAIPoint();
            return bot.CheckPoint() > stage ||
                   (goal.IsEnd() && glm::distance(goal.Object().Position(), bot.Object().Position()) < 1);
        };
        // A failure here does not stop the test: the bot is sent off afresh for the next stage, so
        // a single run names each stage that it cannot pass.
        EXPECT_TRUE(game->WaitUntil(isThrough, 300))
            << "stage " << stage << ", on the way to " << PathOf(bot.CurrentAIPoint()->Object());
    }
}

// Called while the tests are being set up, before a game has been launched, so it can rely on the
// map definitions alone.
std::vector<SceneType> MapScenes() {
    std::vector<SceneType> scenes;
    for (const MapDefinition& map : AllMaps()) scenes.push_back(map.scene);
    return scenes;
}

// GoogleTest wants these names to be unique and made of letters, digits and underscores, so the
// scenes' names have to be too.
INSTANTIATE_TEST_SUITE_P(Maps, MapBotsTest, testing::ValuesIn(MapScenes()),
                         [](const auto& info) { return std::string(ToString(info.param)); });

}  // namespace
