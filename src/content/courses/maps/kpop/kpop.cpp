/*
 * Lays out the concert course as an ordered list of stages and wraps it in a map definition.
 * BuildKpop first makes the models that the stages take as parameters, then adds the stages one
 * after another, so the order of its calls is the order of the course. The definition holds only
 * the scene, the theme function and the build function; no stage exists until that build function
 * is called.
 */
#include "content/courses/maps/kpop/kpop_stages.h"
#include "content/courses/maps/kpop/kpop_theme.h"
#include "content/courses/maps/kpop/stage_gear.h"
#include "content/courses/maps/maps.h"
#include "content/courses/stages/stages.h"
#include "data/scene_type.h"

namespace {

using namespace Stages;

constexpr Color kRedLight = 0xFF2D3F;

/// Megaphones that fire sour notes.
Armament Megaphones() {
    // The cone is centred 0.3 ahead and is 1.8 long, so its wide mouth lies at 0.3 + 0.9 = 1.2,
    // where the glowing ring has the same radius. Move or resize one and the other has to follow.
    return {.gun = MakeModel([](ModelBuilder& m) {
                m.Cone(kForward * 0.3f, 0.85f, 1.8f, kRedLight, {-90, 0, 0});
                m.Torus(kForward * 1.2f, 0.85f, 0.12f, Material::Glow(kWhite), {90, 0, 0});
                m.Sphere(kForward * -0.4f, 0.45f, StageGear::kChrome);
                m.Cylinder({0, -0.5f, -0.3f}, 0.16f, 0.9f, StageGear::kChrome, 0);
            }),
            .shot = MakeModel([](ModelBuilder& m) {
                m.Sphere({}, 0.5f, Material::Glow(kRedLight.WithAlpha(0.45f)));
                // The scale holds for as long as this variable lives, so it needs a name although
                // nothing reads it. It brings the 2 m note down to 1.1 m, close to the 1 m bubble
                // around it.
                const auto small = m.At({}, {}, 0.55f);
                StageGear::Note(m, true, Material::Glow(kRedLight));
            })};
}

Model Subwoofer() {
    ModelBuilder m;
    m.Cylinder(kUp * 0.04f, 1.25f, 0.2f, StageGear::kChrome);
    // A woofer sounds towards -z, and the quarter turn points it up. 0.14 is the top of the plate:
    // 0.04 plus half of its 0.2.
    const auto upwards = m.At(kUp * 0.14f, {90, 0, 0});
    StageGear::Woofer(m, 1.1f, StageGear::kNeons[4]);
    return m.Build();
}

void BuildKpop(Course& course) {
    const Armament megaphones = Megaphones();
    const Model subwoofer = Subwoofer();
    const Model mirrorBall = MakeModel([](ModelBuilder& m) {
        m.Sphere({}, 0.9f, {kRedLight, Pattern::Checker, Mix(kRedLight, kWhite, 0.4f), 3.6f});
    });

    // The sound check.
    course.Stage(GiantKeys{.rows = 4, .letters = "ONETWOHEYHOP"}, Coins{4}, KeyboardStand{});
    course.Turn(18).Stage(PianoStairs{.keys = "ooooo-oooo"}, Coins{5});
    course.Turn(20).Stage(Gaps{.count = 4, .gap = 1.5f, .size = 2.6f, .rise = -0.4f, .zigzag = 1.8f}, Coins{4},
                          Diamond{});
    course.Stage(SpeakerBlasts{.count = 2, .rest = 2}, Coins{3}, SkinZone{});
    course.Turn(-20).Stage(Turntables{.count = 3, .speed = 33}, Coins{5});
    course.Turn(-18).Stage(KeySteps{.count = 5, .rise = 0.4f, .letters = "DANCE"}, Coins{5}, Diamond{});
    course.Stage(Equaliser{}, Ladder{.height = 3}, Slide{.drop = 5.5f}, Coins{6}, WingZone{});

    // The show.
    course.Stage(Turrets{.count = 2, .interval = 2.4f, .arms = megaphones}, Coins{4});
    course.Turn(-15).Stage(Launcher{.pad = subwoofer}, GiantKeys{.rows = 3, .rise = 0.6f, .letters = "POPHITTOP"},
                           Coins{6}, Diamond{});
    course.Turn(15).Stage(Pendulums{.count = 3, .weight = mirrorBall}, Coins{4}, PetZone{.id = 3});
    // Missing keys climb too, so the last of these twelve places is 11 * 0.18 = 1.98 m above the
    // first.
    course.Turn(22).Stage(PianoStairs{.keys = "ooo-oo-oo-oo", .rise = 0.18f}, Coins{5});
    course.Stage(SpeakerBlasts{.count = 3}, Beams{.count = 2, .length = 5, .rise = -0.5f}, Coins{6}, Diamond{});
    course.Turn(-20).Stage(Spinner{.speed = 70}, KeySteps{.count = 4, .gap = 1.9f, .letters = "BEAT"}, Coins{5},
                           KeyboardStand{});
    course.Stage(Equaliser{.pairs = 2, .seconds = 1.2f}, Coins{5}, JetpackZone{});

    // The encore.
    course.Turn(-18).Stage(FadingSteps{.count = 5, .rise = -0.6f}, Coins{5}, Diamond{});
    course.Stage(Turrets{.count = 3, .arms = megaphones}, Turntables{.count = 2, .speed = 60, .radius = 2.1f}, Coins{6},
                 SkinZone{});
    // A rest of 1 s over three speakers gives them lags of 0, 0.33 and 0.67 s.
    course.Turn(20).Stage(PianoStairs{.keys = "oo-o-o-oo"}, SpeakerBlasts{.count = 3, .rest = 1}, Coins{6});
    course.Turn(15).Stage(Shuttles{.count = 2, .speed = 2.8f}, Cannons{.count = 3, .arms = megaphones}, Coins{5},
                          Diamond{});
    course.Stage(Slide{.drop = 5}, Launcher{.pad = subwoofer}, GiantKeys{.rows = 4, .letters = "WINYOU"}, Coins{10});
}

}  // namespace

MapDefinition Maps::Kpop() { return {.scene = SceneType::Kpop, .theme = KpopTheme, .build = BuildKpop}; }
