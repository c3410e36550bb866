// The stage kinds, and the forms of them, that the first map does not have; and the pilot's own ways of failing.
#include "content/courses/maps/obby/obby_theme.h"
#include "content/courses/stages/stages.h"
#include "content/scenes/map_scene.h"
#include "course/turrets/bullet.h"
#include "data/scene_type.h"
#include "playtest/pilot.h"
#include "support/game_test.h"

namespace {

using namespace Stages;

class StageKinds : public GameTest {
protected:
    /// Opens that course in place of the first map.
    void Enter(void (*build)(Course&), Theme (*theme)() = ObbyTheme) {
        _map = {.scene = SceneType::Obby, .theme = theme, .build = build};
        const auto prepare = [this] { Scenes::Register("Obby", [this](Scene& scene) { BuildMapScene(scene, _map); }); };
        Launch({.terminalLevel = LogLevel::Error, .prepare = prepare}).Open("Obby");
    }

    void ExpectPilotToGiveUp(const char* why) {
        EXPECT_THAT([&] { Pilot(*game).Play(); }, testing::ThrowsMessage<DriverError>(testing::HasSubstr(why)));
    }

private:
    MapDefinition _map;
};

void BuildUnjumpableGap(Course& course) { course.Stage(Gaps{.count = 1, .gap = 7}); }

TEST_F(StageKinds, AreCrossedWithoutADeath) {
    Enter([](Course& course) {
        course.Stage(SlidingSteps{});
        course.Stage(Doorway{Doorway::Kind::Hinged}, Doorway{Doorway::Kind::Vanishing});
        course.Turn(-30).Stage(GlassBridge{.made = TypeBreak::Wood}, JetpackZone{.asksFirst = true});
        course.Stage(Turrets{});
        course.Stage(Guard{});
        course.Turn(30).Stage(Spinner{.speed = 45}, Spinner{.speed = 100});
        course.Stage(Ferries{.count = 2, .speed = 3.5f}, Lifts{.count = 2, .speed = 3}, Shuttles{.speed = 3.5f});
    });
    EXPECT_EQ(Pilot(*game).Play().deaths, 0);
}

TEST_F(StageKinds, TheCannonSilencesTheGuardForAMoment) {
    Enter([](Course& course) { course.Stage(Guard{}); });
    game->Place({0, 0.1f, 7});
    const auto shots = [] { return Scenes::FindAll<Bullet>().size(); };
    game->TapWhenShown("Stage/Fire");
    const std::size_t fired = shots();
    game->Wait(2);
    EXPECT_EQ(shots(), fired);
    EXPECT_FALSE(game->HasButton("Stage/Fire"));
    game->Wait(1.5);
    EXPECT_GT(shots(), fired + 3);
}

TEST_F(StageKinds, ThePilotGivesUpAfterFiveDeaths) {
    Enter(BuildUnjumpableGap);
    ExpectPilotToGiveUp("died five times in stage 0: Gaps");
}

TEST_F(StageKinds, OverASafeFloorThePilotClimbsBackUntilItsPatienceEnds) {
    Enter(BuildUnjumpableGap, [] {
        Theme theme = ObbyTheme();
        theme.deadlyFloor = false;
        return theme;
    });
    ExpectPilotToGiveUp("no progress for two minutes in stage 0: Gaps");
}

}  // namespace
