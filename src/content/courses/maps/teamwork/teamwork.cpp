/*
 * Lays out the toy factory's course as a chain of stages and hands it over as a map definition.
 * BuildTeamwork makes two models of its own, then adds the stages in the order they are met, with
 * a turn before some of them. The stages for two are mixed with general ones that take the
 * factory's models as parameters.
 */
#include "content/courses/maps/maps.h"
#include "content/courses/maps/teamwork/crew_stages.h"
#include "content/courses/maps/teamwork/factory_theme.h"
#include "content/courses/maps/teamwork/toys.h"
#include "content/courses/stages/stages.h"
#include "data/scene_type.h"

namespace {

using namespace Stages;

// The order of the calls is the order of the course. Kinds that return get harder: the button
// bridges' seconds go from 5 to 3 to 2.8, the presses from 0.9 to 0.6, and the switch steps from 2
// to 4. The turns add up to -2 degrees, so the course ends heading nearly as it began.
void BuildTeamwork(Course& course) {
    constexpr Color kDanger = 0xF0283C;
    const Model saw = MakeModel([&](ModelBuilder& m) {
        const auto upright = m.At({}, {90, 0, 0});
        Toys::Gear(m, 0.95f, 0.6f, kDanger);
    });
    const Model foreman = MakeModel([&](ModelBuilder& m) {
        // The robot is modelled facing -z; the half turn makes it face +z.
        const auto turned = m.At({}, {0, 180, 0}, 1.15f);
        Toys::TinRobot(m, kDanger);
    });

    // Induction: one button, one workmate, one row of switches.
    course.Stage(Gaps{.count = 2, .gap = 1.3f, .size = 2.8f, .rise = 0.4f, .zigzag = 1.4f},
                 ButtonBridge{.length = 7, .seconds = 0}, Coins{5});
    course.Turn(-16).Stage(BridgeSwap{}, Coins{4}, SkinZone{});
    course.Turn(14).Stage(SwitchSteps{.count = 2}, Coins{4}, Diamond{});
    course.Turn(20).Stage(Turntables{.count = 2}, ButtonBridge{.seconds = 5}, Coins{6});
    course.Stage(TwinLock{}, Gaps{.count = 2, .rise = -0.4f, .zigzag = 2}, Coins{5}, WingZone{});

    // The assembly line.
    course.Turn(-18).Stage(Conveyor{.length = 7}, Presses{.count = 2, .seconds = 0.9f}, Coins{6}, Diamond{});
    course.Stage(CrewLift{}, Ladder{.height = 2.5f}, Slide{.drop = 6.5f}, Coins{6});
    course.Turn(-20).Stage(Doorway{.kind = Doorway::Kind::Hinged}, TimedBridge{}, Coins{5}, PetZone{.id = 4});
    course.Turn(16).Stage(Pendulums{.count = 3, .weight = saw}, SwitchSteps{.count = 3}, Coins{7}, Diamond{});
    course.Stage(Shuttles{.count = 2, .speed = 2.4f}, BridgeSwap{.length = 10}, Coins{5}, JetpackZone{});

    // Overtime.
    course.Turn(20).Stage(ButtonBridge{.length = 10, .seconds = 3}, Presses{.count = 3, .seconds = 0.6f}, Coins{6},
                          Diamond{});
    course.Stage(Guard{.body = foreman}, TwinLock{}, Coins{6}, SkinZone{});
    course.Turn(-18).Stage(Sweepers{.count = 3, .speed = 3.6f}, SwitchSteps{.count = 4, .botsHelp = false}, Coins{7},
                           Diamond{});
    course.Stage(CrewLift{.height = 3.5f}, ButtonBridge{.length = 11, .seconds = 2.8f}, Slide{.drop = 5}, Coins{10});
}

}  // namespace

// The theme and build functions are passed uncalled, so naming the map builds nothing yet.
MapDefinition Maps::Teamwork() { return {.scene = SceneType::Teamwork, .theme = FactoryTheme, .build = BuildTeamwork}; }
