// What the pilot's clean runs cannot show: that the themed stages punish a careless player, and forgive a sloppy line.
#include "engine/scene/scene.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"
#include "playtest/pilot.h"
#include "support/game_test.h"

namespace {

class ThemedStages : public GameTest {
protected:
    static ::Test::PlayerController& Player() { return *GameManager::Instance()->Player(); }

    /// Plays up to the first stage that holds an object of that name, and gives the object.
    SceneObject& Reach(const char* map, std::string_view name) {
        Launch().Open(map);
        for (int checkpoint = 0;; ++checkpoint) {
            SceneObject& course = Scenes::FindFirst<CourseRoute>()->Object();
            SceneObject& stage = *course.Find(fmt::format("Section {}/Stage", checkpoint));
            if (SceneObject* found = stage.Find(name)) {
                Pilot::For(*game)->Play(checkpoint);
                return *found;
            }
        }
    }
};

TEST_F(ThemedStages, StandingStillInAHazardIsFatal) {
    const struct {
        const char* map;
        const char* hazard;
        Vec3 offset;  ///< From the hazard to the footing that it threatens, in its stage's space.
    } kCases[] = {
        {"ChocoCandy", "Mill", {2.4f, -1.9f, 0}},
        {"Watermelon", "Bomb", {1.5f, 0, 0}},
        {"Watermelon", "Ants", {2.6f, 0, 0}},
        {"Chirstmas", "Gust", {0, -1.5f, 0}},
    };
    for (const auto& [map, name, offset] : kCases) {
        SCOPED_TRACE(name);
        SceneObject& hazard = Reach(map, name);
        game->Place(hazard.Parent()->ToWorld(hazard.LocalPosition() + offset) + kUp * 0.05f);
        EXPECT_TRUE(game->WaitUntil([&] { return game->CloseSomething(), Player().IsDie(); }, 12));
    }
}

TEST_F(ThemedStages, ATobogganRunCarriesThePlayerToItsFootFromEitherEdge) {
    SceneObject& chute = Reach("Chirstmas", "Chute");
    for (const float side : {-1.6f, 1.6f}) {
        SCOPED_TRACE(side);
        game->Place(chute.ToWorld({side, 0.1f, 0}));
        game->Wait(5);
        EXPECT_FALSE(Player().IsDie());
        EXPECT_TRUE(Player().IsGrounded());
        EXPECT_GT(Player().Object().Position().z - chute.Position().z, 29);
    }
}

}  // namespace
