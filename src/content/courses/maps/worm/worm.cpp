/*
 * Builds a canyon course as a row of short stages, then sets four worms over parts of it. The
 * definition hands over two functions: BuildCanyon adds the stages and bends the course between
 * some of them, and AddWorms works on the built result. The two are tied only by number, since a
 * worm is given the index of its first stage, counted from 0 in the order of the Stage calls.
 */
#include "content/courses/maps/maps.h"
#include "content/courses/maps/worm/canyon_theme.h"
#include "content/courses/maps/worm/worm_territory.h"
#include "content/courses/stages/stages.h"
#include "data/scene_type.h"

namespace {

using namespace Stages;

// Where a worm hunts the stages are short and need no waiting: the worm is the thing to time.
void BuildCanyon(Course& course) {
    course.Stage(Gaps{.count = 3, .gap = 1.3f, .size = 2.8f, .rise = 0.4f, .zigzag = 1.4f}, Coins{4});

    course.Turn(14).Stage(Gaps{.count = 3, .gap = 1.4f, .size = 2.8f, .zigzag = 1.8f}, Coins{4});
    course.Turn(-14).Stage(Beams{.count = 2, .width = 1.6f, .rise = 0.4f}, Coins{5});

    course.Stage(Ladder{.height = 3.5f}, Slide{.drop = 4.5f}, Coins{6}, SkinZone{});
    course.Turn(-20).Stage(Ferries{.count = 1}, Coins{3}, Diamond{});

    course.Stage(Hurdles{.count = 3}, Coins{4});
    course.Turn(22).Stage(Gaps{.count = 4, .gap = 1.8f, .size = 2.2f, .rise = 0.4f, .zigzag = 2}, Coins{4}, Diamond{});

    course.Stage(WindLift{.height = 4}, Slide{.drop = 5}, Coins{6}, WingZone{});
    course.Turn(16).Stage(Pendulums{.count = 2}, Coins{4});

    course.Turn(-16).Stage(TippingPlanks{.count = 3}, Coins{4});
    course.Stage(Springs{.count = 1, .height = 3}, Gaps{.count = 2, .rise = -1, .zigzag = 2}, Coins{4}, Diamond{});

    course.Turn(-20).Stage(FadingSteps{.count = 4, .rise = -0.2f}, Coins{4});
    course.Turn(18).Stage(Beams{.count = 2, .width = 1}, Coins{5}, Diamond{});
    course.Stage(Gaps{.count = 2, .gap = 2.1f, .size = 1.8f, .zigzag = 1.8f}, Launcher{}, Coins{8});
}

/// Each is faster than the last, and none as fast as the player.
void AddWorms(Scene& /*scene*/, const BuiltCourse& course) {
    // The worms hold stages 1 and 2, 5 and 6, 9 and 10, and 11 to 13; the last two territories
    // meet at the pad where stage 11 starts. A Stage call added or removed above shifts these
    // numbers.
    AddWormTerritory(course, 1, 2, 3.8f);
    AddWormTerritory(course, 5, 2, 4.3f);
    AddWormTerritory(course, 9, 2, 4.7f);
    AddWormTerritory(course, 11, 3, 5.1f);
}

}  // namespace

MapDefinition Maps::Worm() {
    return {.scene = SceneType::Worm, .theme = CanyonTheme, .build = BuildCanyon, .extras = AddWorms};
}
