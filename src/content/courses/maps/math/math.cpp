/*
 * Lays out the arithmetic course, in which sums and times tables alternate with ordinary
 * obstacles. As in the other maps, the order of the stage calls is the order of the course, and
 * the definition at the end hands over the build function together with a step that works on the
 * finished course.
 */
#include "content/courses/maps/maps.h"
#include "content/courses/maps/math/math_stages.h"
#include "content/courses/maps/math/math_theme.h"
#include "content/courses/maps/math/stationery.h"
#include "content/courses/stages/stages.h"
#include "data/scene_type.h"

namespace {

using namespace Stages;
using enum Sum::Sign;

constexpr Color kRedInk = 0xF0283C;

// Sets only the shot and leaves the gun at its default. The quarter turn lays the pencil's upright
// axis along the direction of flight.
Armament RedPencils() {
    return {.shot = MakeModel([](ModelBuilder& m) {
                const auto flying = m.At(kForward * -1.1f, {90, 0, 0});
                Stationery::Pencil(m, 1.7f, 0.28f, kRedInk);
            })};
}

void BuildMath(Course& course) {
    // Both groups of presses use this one stamp. Only their speed differs, 0.9 s at first and 0.6
    // s in the exam.
    const Model stamp = Stationery::Stamp(kRedInk);
    const Model apple = MakeModel([](ModelBuilder& m) { Stationery::Apple(m, kRedInk); });

    // Adding and taking away.
    course.Stage(Gaps{.count = 1, .gap = 1.2f, .size = 3}, Coins{1}, Sum{2, Plus, 3, 2});
    course.Turn(18).Stage(Gaps{.count = 2, .gap = 1.4f, .size = 2.6f, .rise = 0.6f, .zigzag = 1.8f},
                          Beams{.count = 2, .width = 1.5f}, Coins{6});
    course.Stage(Sum{4, Plus, 4}, SkinZone{});
    course.Turn(-18).Stage(SlidingSteps{.count = 4, .rise = 0.5f}, Coins{4}, Diamond{});
    course.Stage(Slide{.drop = 3}, Coins{4}, Sum{9, Minus, 3});
    course.Turn(-20).Stage(TurningRulers{.count = 1}, Coins{3}, WingZone{});
    // The three tables get longer as well as harder: factors 2, 5 and 7 with 3, 4 and 5 rows.
    course.Stage(TimesTable{.factor = 2, .rows = 3});
    course.Turn(16).Stage(Presses{.count = 3, .seconds = 0.9f, .head = stamp}, Coins{4}, Diamond{});

    // Times tables.
    course.Turn(20).Stage(Shuttles{.count = 2}, Coins{3}, Sum{3, Times, 4});
    course.Stage(Ladder{.height = 3.5f}, Beams{.count = 3, .length = 5, .rise = -1, .zigzag = 2}, Coins{6},
                 PetZone{.id = 2});
    course.Turn(-15).Stage(Pendulums{.count = 3, .weight = apple}, Coins{4}, Diamond{});
    course.Stage(TimesTable{.factor = 5, .rows = 4}, Slide{.drop = 5});
    course.Turn(-20).Stage(Turntables{.count = 2, .speed = 45}, Coins{4}, Sum{17, Plus, 8}, SkinZone{});
    course.Stage(Cannons{.count = 3, .arms = RedPencils()}, SlidingSteps{.count = 4, .rise = 0.6f}, Coins{6},
                 Diamond{});

    // The exam.
    course.Turn(20).Stage(TurningRulers{.count = 2, .speed = 40}, Coins{4}, JetpackZone{});
    // The one division on the course comes out whole, 24 over 4 being 6.
    course.Stage(FadingSteps{.count = 4, .rise = -0.5f}, Coins{4}, Sum{24, Over, 4});
    course.Turn(15).Stage(Presses{.count = 3, .seconds = 0.6f, .head = stamp}, TippingPlanks{.count = 3}, Coins{6},
                          Diamond{});
    course.Stage(TimesTable{.factor = 7, .rows = 5}, WingZone{});
    course.Stage(Springs{.height = 3}, Slide{.drop = 6}, Coins{8}, Sum{8, Times, 7});
}

}  // namespace

// The extras function dereferences the course's root and route, so it may run only once both have
// been built. It captures nothing and ignores the scene that it is given.
MapDefinition Maps::Math() {
    return {.scene = SceneType::Math,
            .theme = MathTheme,
            .build = BuildMath,
            .extras = [](Scene&, const BuiltCourse& course) { SpillInk(*course.root, *course.route); }};
}
