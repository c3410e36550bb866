/*
 * Lays out the watermelon course as a chain of stages and ties it to its scene and theme. Each
 * statement adds one stretch: an optional Turn, then a Stage call that takes its obstacles
 * together with the rewards for them. Obstacles come back later in larger numbers or at a quicker
 * pace, so the order of the statements sets the difficulty.
 */
#include "content/courses/maps/maps.h"
#include "content/courses/maps/watermelon/picnic_stages.h"
#include "content/courses/maps/watermelon/picnic_theme.h"
#include "content/courses/stages/stages.h"
#include "data/scene_type.h"

namespace {

using namespace Picnic;
using namespace Stages;

// The turns add up to 0: 10 over the starters, -6 over the main course and -4 over the last bites.
// Changing one alone upsets that balance.
void BuildWatermelon(Course& course) {
    // Made once and shared by the cannons, the turrets and the guard.
    const Armament seeds = SeedSpitter();

    // Starters.
    course.Turn(16).Stage(Gaps{.count = 3, .gap = 1.3f, .size = 2.7f, .rise = 0.3f, .zigzag = 1.8f}, Coins{4});
    course.Turn(22).Stage(Pendulums{.count = 2, .seconds = 2, .weight = SliceWeight()}, Coins{3}, Diamond{});
    course.Turn(-12).Stage(Beams{.count = 2, .width = 1.3f, .rise = -0.3f}, Coins{5}, SkinZone{});
    course.Turn(-22).Stage(BlastZones{.count = 1, .rest = 2.6f}, Coins{3});
    course.Stage(FizzLauncher{}, Coins{5}, Diamond{});
    course.Turn(20).Stage(Cannons{.count = 2, .interval = 2.2f, .arms = seeds}, Coins{4}, PetZone{.id = 3});
    course.Turn(-14).Stage(AntRing{.ants = 3}, Coins{2});

    // The main course.
    course.Turn(20).Stage(SliceSwings{.count = 2, .rise = 0.4f}, Coins{4}, Diamond{});
    course.Stage(Ladder{.height = 3.6f}, Turntables{.count = 2, .speed = 45}, Slide{.drop = 4.4f}, Coins{8},
                 WingZone{});
    course.Turn(-22).Stage(Turrets{.count = 2, .arms = seeds},
                           Gaps{.count = 2, .rise = 0.4f, .zigzag = 2, .outline = Outline::Box}, Coins{5});
    course.Turn(-10).Stage(BlastZones{.count = 2}, Coins{4}, Diamond{});
    course.Turn(22).Stage(Shuttles{.count = 2, .speed = 2.4f}, FadingSteps{.count = 3, .rise = -0.4f}, Coins{5},
                          JetpackZone{});
    course.Turn(-16).Stage(AntRing{.ants = 5, .speed = 38}, Beams{.count = 1, .width = 0.9f}, Coins{4});

    // The last bites.
    course.Turn(18).Stage(SliceSwings{.count = 4, .seconds = 1.4f, .rise = 0.3f}, Coins{6}, Diamond{});
    course.Stage(Cannons{.count = 4, .interval = 1.4f, .arms = seeds}, FizzLauncher{.gap = 8}, Coins{7}, SkinZone{});
    course.Turn(-20).Stage(
        Gaps{.count = 6, .gap = 2.1f, .size = 1.7f, .rise = -0.25f, .zigzag = 1.8f, .outline = Outline::Box}, Coins{6});
    // The third set of blast zones: pies go from 1 to 2 to 3, while the rest falls from 2.6 to the
    // default 2.2 and then 1.3.
    course.Turn(14).Stage(BlastZones{.count = 3, .rest = 1.3f}, Coins{6}, Diamond{});
    course.Turn(-16).Stage(Turrets{.count = 3, .interval = 1.6f, .arms = seeds},
                           SliceSwings{.count = 2, .seconds = 1.2f}, Coins{6}, WingZone{});
    course.Stage(Guard{.body = MelonKing(), .arms = seeds}, FizzLauncher{}, Coins{10});
}

}  // namespace

// Theme and build are passed as functions, uncalled.
MapDefinition Maps::Watermelon() {
    return {.scene = SceneType::Watermelon, .theme = PicnicTheme, .build = BuildWatermelon};
}
