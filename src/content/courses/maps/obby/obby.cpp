/*
 * Lays out the obby course as a sequence of stages, from plain jumps through moving parts to
 * tighter versions of both. Each call to Stage lists the pieces in the order in which they are
 * met, followed by coins and any extras, and Turn bends the course before the stage that is
 * chained to it. Later stages bring back earlier kinds with harder numbers.
 */
#include "content/courses/maps/maps.h"
#include "content/courses/maps/obby/obby_theme.h"
#include "content/courses/stages/stages.h"
#include "data/scene_type.h"

namespace {

using namespace Stages;

void BuildObby(Course& course) {
    // One thing at a time, and nothing to time yet. The first stones are hit by running straight ahead.
    course.Stage(Gaps{.count = 3, .gap = 1.2f, .size = 3.2f, .rise = 0.4f, .zigzag = -1.4f}, Coins{4});
    course.Turn(20).Stage(Gaps{.count = 4, .gap = 1.4f, .size = 2.6f, .rise = 0.3f, .zigzag = 1.6f}, Coins{4});
    course.Stage(Beams{.count = 2, .width = 1.4f, .rise = -0.7f}, Coins{5}, SkinZone{});
    // The slide drops 1 m more than the ladder climbs, so the course ends up lower than it began
    // here.
    course.Stage(Ladder{.height = 3.5f}, Slide{.drop = 4.5f}, Coins{6});
    course.Stage(Hurdles{.count = 3}, Coins{3}, Diamond{});

    // Things that move.
    course.Turn(-22).Stage(Ferries{.count = 1}, Coins{3});
    course.Turn(-18).Stage(Turntables{.count = 2}, Coins{4}, WingZone{});
    course.Stage(Springs{.count = 1, .height = 4}, Gaps{.count = 2, .rise = -1, .zigzag = 2}, Coins{4});
    course.Turn(16).Stage(Spinner{.speed = 55}, Coins{3}, Diamond{});
    course.Turn(22).Stage(FadingSteps{.count = 4, .rise = -0.4f}, Coins{4});
    course.Stage(Spikes{.count = 3}, Coins{4}, PetZone{});
    // Here the climb and the drop cancel out.
    course.Stage(WindLift{.height = 5}, Slide{.drop = 5}, Coins{6});
    course.Turn(-15).Stage(Shuttles{.count = 3}, Coins{2}, Diamond{});
    course.Stage(Pendulums{.count = 3}, Coins{4});
    course.Turn(-20).Stage(Launcher{}, Coins{5}, SkinZone{});

    // Less room, less time.
    course.Stage(GlassBridge{.rows = 4}, Coins{4});
    course.Stage(Conveyor{}, Crosswind{}, Coins{5}, Diamond{});
    course.Turn(20).Stage(Lifts{.height = 4}, TippingPlanks{.count = 3, .rise = -0.6f}, Coins{4}, JetpackZone{});
    course.Stage(Doorway{}, TimedBridge{}, Coins{5});
    course.Stage(Sweepers{.count = 3}, Coins{4}, Diamond{}, JetpackOffer{});
    // Compared with the opening stages, the gaps grow from 1.2 to 2.1 m and the stones shrink from
    // 3.2 to 1.6 m.
    course.Turn(-20).Stage(
        Gaps{.count = 6, .gap = 2.1f, .size = 1.6f, .rise = -0.3f, .zigzag = 1.8f, .outline = Outline::Round}, Coins{6},
        WingZone{});
    course.Stage(Cannons{.count = 3}, Beams{.count = 2, .width = 0.9f}, Coins{5});
    course.Turn(15).Stage(Spinner{.speed = 85}, FadingSteps{.count = 4, .rise = 0.5f}, Coins{5}, Diamond{});
    course.Stage(Springs{.count = 2, .height = 3}, Slide{.drop = 7}, Launcher{}, Coins{10});
}

}  // namespace

// The theme and the builder are passed as functions, not called, so asking for the definition
// builds nothing.
MapDefinition Maps::Obby() { return {.scene = SceneType::Obby, .theme = ObbyTheme, .build = BuildObby}; }
