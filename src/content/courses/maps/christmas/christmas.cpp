/*
 * Lays out the snow village as a chain of stages in three parts, and adds falling snow once the
 * course is built. General obstacles are mixed with the winter ones, and some general ones are
 * given winter models, such as baubles for pendulum weights and snowmen for cannons. Christmas
 * ties the layout, the theme and the snowfall to the scene.
 */
#include "content/courses/maps/christmas/winter_stages.h"
#include "content/courses/maps/christmas/winter_theme.h"
#include "content/courses/maps/maps.h"
#include "content/courses/stages/stages.h"
#include "data/scene_type.h"
#include "engine/graphics/effects/particle_effect.h"

namespace {

using namespace Stages;
using namespace Winter;

// Shared by both glass bridges, so that they break as wood.
constexpr TypeBreak kPlanks = TypeBreak::Wood;

// The turns sum to -11, with a running total between -23 and 17.
void BuildChristmas(Course& course) {
    // Into the village.
    course.Turn(15).Stage(Gaps{.count = 3, .gap = 1.3f, .size = 2.6f, .rise = 0.4f, .zigzag = 1.8f}, Coins{4});
    course.Turn(-20).Stage(Rooftops{.count = 2, .rise = 0.8f}, Coins{5}, Diamond{});
    course.Stage(Ladder{.height = 3}, Coins{2}, TobogganRun{.drop = 5.8f}, SkinZone{});
    course.Turn(18).Stage(Doorway{.kind = Doorway::Kind::Hinged},
                          Gaps{.count = 2, .rise = 0.4f, .outline = Outline::Round}, Coins{5});
    course.Turn(-16).Stage(TippingPlanks{.count = 2, .delay = 1}, Coins{3}, Diamond{});
    course.Turn(-20).Stage(Blizzards{.count = 1, .rest = 2.4f}, Coins{3}, WingZone{});
    course.Turn(14).Stage(GlassBridge{.rows = 3, .made = kPlanks}, Coins{4});

    // Over the roofs.
    course.Turn(22).Stage(Ferries{.count = 1, .speed = 2.6f}, Pendulums{.count = 2, .weight = BaubleWeight()}, Coins{5},
                          Diamond{});
    course.Stage(Chimney{.height = 5}, Rooftops{.count = 2, .rise = 0.5f}, Coins{6}, PetZone{.id = 4});
    // Each bend adds 16 m of run, so drop and bends belong together: 7.7 over 3 bends and 10.3
    // over 4, in the last stage, both slope at about 0.16.
    course.Turn(-14).Stage(TippingPlanks{.count = 3, .rise = 0.3f}, Coins{3}, TobogganRun{.drop = 7.7f, .bends = 3});
    course.Turn(-18).Stage(Cannons{.count = 3, .arms = Snowmen()}, Doorway{.kind = Doorway::Kind::Sliding}, Coins{6},
                           Diamond{});
    course.Turn(20).Stage(Blizzards{.count = 2}, Turntables{.count = 2, .speed = 55, .radius = 2}, Coins{5},
                          JetpackZone{});
    course.Stage(GlassBridge{.rows = 5, .made = kPlanks}, Coins{5});

    // Through the storm.
    course.Turn(-20).Stage(
        Gaps{.count = 6, .gap = 1.9f, .size = 1.7f, .rise = 0.35f, .zigzag = 1.8f, .outline = Outline::Round}, Coins{6},
        Diamond{});
    course.Turn(16).Stage(Doorway{.kind = Doorway::Kind::Vanishing}, TimedBridge{.length = 11, .seconds = 3}, Coins{5},
                          SkinZone{});
    course.Turn(20).Stage(TippingPlanks{.count = 5, .rise = -0.3f, .delay = 0.55f},
                          Pendulums{.count = 3, .seconds = 1.2f, .weight = BaubleWeight()}, Coins{6});
    // The rest is also what staggers the clouds: 0.9 over three of them gives lags of 0, 0.3 and
    // 0.6.
    course.Turn(-18).Stage(Blizzards{.count = 3, .rest = 0.9f}, Coins{6}, Diamond{});
    course.Turn(-10).Stage(Shuttles{.count = 2, .speed = 2.8f}, Rooftops{.count = 3, .rise = 0.9f}, Coins{6},
                           WingZone{});
    course.Stage(Chimney{.height = 7}, Coins{3}, TobogganRun{.drop = 10.3f, .bends = 4}, Launcher{});
}

/// The flakes are born ahead of the camera and stay where they are, so the player runs through them.
void AddSnowfall(Scene&, const BuiltCourse&) {
    // The scene must already hold an object with this tag, since the result is dereferenced at
    // once.
    SceneObject& camera = *Scenes::FindWithTag("MainCamera");
    // As a child of the camera the source keeps 20 ahead and 4 above it. At 45 flakes a second,
    // each living about 4 seconds, some 180 are in the air at a time.
    camera.AddChild("Snowfall", {0, 4, 20})
        .Add<ParticleEffect>({.playOnEnable = true,
                              .loop = true,
                              .rate = 45,
                              .lifetime = {3.5f, 4.5f},
                              .size = {0.1f, 0.2f},
                              .endSize = 0.5f,
                              .area = {34, 14, 28},
                              .direction = {0.25f, -1, 0},
                              .spread = 15,
                              .speed = {1.2f, 2}});
}

}  // namespace

MapDefinition Maps::Christmas() {
    // The extras function is handed the scene and the built course, though the snowfall reads
    // neither.
    return {.scene = SceneType::Chirstmas, .theme = WinterTheme, .build = BuildChristmas, .extras = AddSnowfall};
}
