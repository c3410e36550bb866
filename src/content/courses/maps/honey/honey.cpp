/*
 * Lays out the honey map as one climbing chain of stages and hands it over with its theme. Stages
 * are built in the order they are written, so moving a line moves that part of the course, with
 * its coins and offers. The extras hook then changes one setting of the player in the finished
 * scene.
 */
#include "content/courses/maps/honey/honey_stages.h"
#include "content/courses/maps/honey/honey_theme.h"
#include "content/courses/maps/maps.h"
#include "content/courses/stages/stages.h"
#include "data/scene_type.h"
#include "player/player_controller.h"

namespace {

using namespace Stages;

/// About 25 m. The usual three seconds would take a fall from above the top of the hive.
constexpr float kFallSecondsToOfferWayBack = 1.3f;

// The hive's own stages come back harder. Stingers rest for 2.6 seconds, then 2, 1.6 and 1.3, and
// hornets fly at 2.2, 2.8 and 3.3. The turns add up to zero over the whole course, so changing one
// leaves the end facing another way.
void BuildHoney(Course& course) {
    // Out of the meadow.
    course.Stage(Gaps{.count = 3, .gap = 1.2f, .size = 2.8f, .rise = 0.5f, .zigzag = -2.4f}, Coins{4});
    course.Turn(18).Stage(Ladder{.height = 3.5f}, Coins{3});
    course.Turn(22).Stage(StingerCells{.count = 1, .rest = 2.6f}, Coins{3}, SkinZone{});
    course.Stage(BeeLift{.height = 4}, Coins{2}, Diamond{});
    course.Turn(-22).Stage(Gaps{.count = 5, .gap = 1.3f, .rise = 0.7f, .zigzag = 2}, Coins{5});
    course.Turn(-16).Stage(HornetLadder{.speed = 2.2f}, Coins{2}, PetZone{.id = 2});

    // Among the flower heads.
    course.Stage(Beams{.count = 2, .width = 1.3f, .rise = 0.6f}, Lifts{.height = 3.5f}, Coins{5});
    course.Turn(20).Stage(StingerCells{.count = 2}, Coins{4}, Diamond{});
    course.Turn(20).Stage(Turntables{.count = 2}, Springs{.height = 4}, Coins{5}, WingZone{});
    course.Stage(Spikes{.count = 2}, Ladder{.height = 4}, Coins{4});
    course.Turn(-20).Stage(BeeLift{.height = 5}, Gaps{.count = 2, .gap = 1.7f, .size = 2, .zigzag = 2}, Coins{3},
                           JetpackOffer{});
    course.Turn(-24).Stage(FadingSteps{.count = 4, .rise = 0.6f}, Coins{4}, Diamond{});
    course.Stage(Doorway{Doorway::Kind::Vanishing}, HornetLadder{.speed = 2.8f}, Coins{4}, SkinZone{});

    // Above the clouds.
    course.Turn(20).Stage(SlidingSteps{.count = 3, .rise = 0.7f}, Coins{4});
    course.Turn(16).Stage(StingerCells{.count = 3, .rest = 1.6f}, Coins{5}, JetpackZone{.asksFirst = true});
    course.Stage(Crosswind{}, WindLift{.height = 5}, Coins{6}, Diamond{});
    course.Turn(-20).Stage(Gaps{.count = 6, .gap = 1.6f, .size = 1.7f, .rise = 0.5f, .zigzag = 1.8f}, Coins{6},
                           JetpackOffer{});
    course.Turn(-14).Stage(Shuttles{.count = 2, .speed = 2.4f}, BeeLift{.height = 4, .speed = 3}, Coins{4});
    course.Stage(StingerCells{.count = 2, .rest = 1.3f}, HornetLadder{.speed = 3.3f}, Coins{6}, Diamond{});
}

// Needs the player's controller to be in the scene already. Distance fallen grows with the square
// of the time, so if 1.3 seconds are 25 m, three would be some 133 m.
void OfferWayBackSooner(Scene& scene, const BuiltCourse& /*course*/) {
    scene.Root().GetInChildren<Test::PlayerController>()->settings.movement.timeFallToShowCPBack =
        kFallSecondsToOfferWayBack;
}

}  // namespace

MapDefinition Maps::Honey() {
    return {.scene = SceneType::Honey, .theme = HoneyTheme, .build = BuildHoney, .extras = OfferWayBackSooner};
}
