/*
 * Lays out the chocolate sea as a chain of stages, in three parts that bring the same sweets back
 * with higher counts and speeds. Each call of Stage lists the obstacles with the settings that
 * differ from their defaults, followed by coins and other pickups or zones. ChocoCandy joins this
 * layout to the candy theme and the scene.
 */
#include "content/courses/maps/choco_candy/candy_stages.h"
#include "content/courses/maps/choco_candy/candy_theme.h"
#include "content/courses/maps/maps.h"
#include "content/courses/stages/stages.h"
#include "data/scene_type.h"

namespace {

using namespace Candy;
using namespace Stages;

// The turns sum to -4, and their running total stays between -26 and 24. Changing one shifts the
// total for all that follow.
void BuildChocoCandy(Course& course) {
    // A taste of each sweet.
    course.Turn(14).Stage(Gaps{.count = 3, .gap = 1.2f, .size = 2.6f, .rise = 0.3f, .zigzag = 1.8f}, Coins{4});
    course.Turn(-24).Stage(Turntables{.count = 2, .speed = 30}, Coins{4}, Diamond{});
    course.Turn(-8).Stage(Jellies{.count = 1, .rise = 1}, Coins{2}, SkinZone{});
    // The theme's steps are round. Asking for boxes here gives these gaps the chocolate bars of
    // Confection in place of macarons.
    course.Turn(18).Stage(Ferries{.count = 1}, Gaps{.count = 2, .rise = -0.6f, .zigzag = 2, .outline = Outline::Box},
                          Coins{4});
    course.Turn(24).Stage(Spinner{.speed = 50}, Coins{3}, Diamond{});
    course.Stage(Ladder{.height = 3.6f}, Slide{.drop = 4.2f}, Coins{7}, WingZone{});
    course.Turn(-20).Stage(LollipopWheel{.speed = 26}, Coins{3});

    // Second helpings.
    course.Turn(-24).Stage(WaferFerry{.bars = 1}, Coins{1}, Diamond{});
    course.Stage(JellyLauncher{}, Coins{5}, PetZone{.id = 2});
    course.Turn(22).Stage(LollipopMills{.count = 2, .speed = 55}, Gaps{.count = 2, .rise = 0.6f, .zigzag = 2},
                          Coins{5});
    course.Turn(6).Stage(Jellies{.count = 2, .rise = 0.5f}, Coins{2}, Diamond{});
    course.Turn(-10).Stage(Beams{.count = 2, .width = 1, .rise = -0.5f}, Shuttles{.count = 2}, Coins{5}, JetpackZone{});
    course.Turn(-24).Stage(LollipopWheel{.speed = -34}, FadingSteps{.count = 3, .rise = 0.4f}, Coins{5});

    // The sugar rush.
    course.Stage(Springs{.count = 1, .height = 3.5f},
                 Gaps{.count = 5, .gap = 2, .size = 1.8f, .rise = -0.9f, .zigzag = 2}, Coins{6}, Diamond{});
    course.Turn(20).Stage(WaferFerry{.bars = 2, .speed = 3.1f}, Coins{1}, SkinZone{});
    course.Turn(22).Stage(LollipopMills{.count = 3, .speed = 80}, Turntables{.count = 3, .speed = 60, .radius = 1.8f},
                          Coins{6});
    course.Stage(Jellies{.count = 3, .rise = 1}, Spinner{.speed = 85}, Coins{4}, Diamond{});
    // Opposite signs make the two wheels turn against each other at the same speed.
    course.Turn(-20).Stage(LollipopWheel{.speed = 42}, LollipopWheel{.speed = -42}, Coins{4}, WingZone{});
    course.Stage(Springs{.count = 2, .height = 2.6f}, Slide{.drop = 6.5f}, JellyLauncher{.gap = 8}, Coins{10});
}

}  // namespace

MapDefinition Maps::ChocoCandy() {
    // The theme and the layout are passed as functions, not called here.
    return {.scene = SceneType::ChocoCandy, .theme = CandyTheme, .build = BuildChocoCandy};
}
