/*
 * Describes the squid course as a sequence of stages and ties it to its scene type and theme. The
 * order of the calls is the order of the course, and the items within one Stage call belong
 * together, with rewards and zones listed after the obstacles. Later parts bring earlier kinds
 * back with harder numbers.
 */
#include "content/courses/maps/maps.h"
#include "content/courses/maps/squid/sea_stages.h"
#include "content/courses/maps/squid/sea_theme.h"
#include "content/courses/stages/stages.h"
#include "data/scene_type.h"

namespace {

using namespace Stages;

void BuildSquid(Course& course) {
    // The shallows.
    course.Stage(Gaps{.count = 4, .gap = 1.3f, .size = 2.6f, .rise = 0.3f, .zigzag = -2.4f}, Coins{4});
    course.Turn(18).Stage(JellyBounce{.count = 1, .rise = 0.5f}, Coins{3});
    course.Stage(GlassBridge{.rows = 3}, Coins{3}, SkinZone{});
    course.Turn(-20).Stage(BubbleLift{.height = 3.5f}, Slide{.drop = 4.5f}, Coins{6}, Diamond{});
    // The first current is gentle and pushes right; the one in the den has four stones and a force
    // of -2, so it pushes harder and to the left.
    course.Turn(-16).Stage(Current{.count = 3, .force = 1.3f}, Coins{4});

    // The wreck.
    course.Stage(Beams{.count = 2}, Ferries{.count = 1}, Coins{5}, PetZone{.id = 3});
    course.Turn(18).Stage(Tentacles{.count = 2, .seconds = 1.7f}, Coins{3}, Diamond{});
    course.Turn(20).Stage(JellyBounce{.count = 2, .rise = 1.2f}, Coins{4});
    course.Stage(GiantSquid{}, Coins{5}, WingZone{});
    course.Stage(GlassBridge{.rows = 5}, Coins{5}, Diamond{});

    // The squid's den.
    course.Turn(-20).Stage(Current{.count = 4, .force = -2}, TippingPlanks{.count = 2, .rise = -0.8f}, Coins{6});
    course.Turn(-14).Stage(Ferries{.count = 2, .speed = 2.8f}, BubbleLift{.height = 3}, Coins{5}, SkinZone{});
    // Twice the tentacles of the wreck, each falling in 1.25 s instead of 1.7.
    course.Stage(Tentacles{.count = 4, .seconds = 1.25f}, Ladder{.height = 3}, Slide{.drop = 6.5f}, Coins{6},
                 Diamond{});
    course.Stage(GlassBridge{.rows = 4}, GiantSquid{}, Coins{7});
}

}  // namespace

MapDefinition Maps::Squid() { return {.scene = SceneType::Squid, .theme = SeaTheme, .build = BuildSquid}; }
