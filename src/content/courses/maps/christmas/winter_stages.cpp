/*
 * Builds the winter stages: roofs to jump along, a chimney with a rising draught, a toboggan run
 * and bridges swept by gusts. Each Build works forward from the stage's cursor, adding platforms
 * and then the models, colliders and effects that hang on them. Alongside, it records the route
 * for bots with calls such as WalkTo, WaitFor and Go, which have to follow the order in which the
 * course is crossed. The baubles and snowmen at the middle of the file supply models for pendulums
 * and cannons.
 */
#include "content/courses/maps/christmas/winter_stages.h"

#include "content/courses/maps/christmas/winter_props.h"
#include "content/courses/pickups/pickups.h"
#include "content/courses/stages/basics.h"
#include "content/courses/stages/forces.h"
#include "content/models/effects.h"
#include "content/models/palette.h"
#include "content/models/props/props.h"
#include "content/sounds/sounds.h"
#include "course/decor/float_swing.h"
#include "course/forces/push_zone.h"
#include "course/hazards/fire_thorn.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/effects/particle_effect.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"
#include "framework/tag_const.h"

namespace Winter {
namespace {

using namespace Stages;
using Role = Footing::Role;

// One red for the things that strike or push the player: weights, cannons, shot and the cheeks of
// a blowing cloud.
constexpr Color kHazard = 0xF0283C;
constexpr Material kBricks{0xC8785E, Pattern::Bricks, 0xF0D0C0, 1.4f};
constexpr float kChuteWidth = 4;

/// The walls and the two solid slopes under a ridge.
void AddHouse(StageBuilder& stage, const Platform& ridge) {
    // Matches the gable: 1.1 high over half the width of 1.9 is about 30 degrees. Change one and
    // the slopes no longer lie along it.
    constexpr float kPitch = 30;
    constexpr Vec2 kSlope{2.1f, 0.4f};
    constexpr float kWidth = 3.8f;
    constexpr float kEaves = 1.25f;
    const Footing& f = ridge.footing;
    const Color walls = Mix(f.color, kWhite, 0.25f);
    // The walls fill what is left between the eaves and the bottom of the drop. A drop of 8 gives
    // walls 6.75 high.
    const float height = stage.Drop(ridge.top) - kEaves;
    const float length = f.size.y - 0.6f;
    SceneObject& house = stage.AddModel("House", ridge.top, MakeModel([&](ModelBuilder& m) {
                                            m.Box(kUp * -0.2f, {f.size.x, 0.4f, f.size.y + 0.05f}, kWhite, 0.16f);
                                            m.Prism(kUp * -0.7f, {kWidth, 1.1f, length}, walls, 0);
                                            m.Box(kUp * (-kEaves - height / 2), {kWidth, height, length},
                                                  {walls, Pattern::Bands, f.color, 1.4f}, 0.08f);
                                            m.Box(kUp * (-kEaves - height), {kWidth + 1, 0.4f, length + 1}, kWhite);
                                            // A row of windows each 2 m, stopping 0.6 short of the
                                            // bottom: with a drop of 8, at 1.85, 3.85 and 5.85. A
                                            // low house gets none.
                                            for (float y = kEaves + 0.6f; y < kEaves + height - 0.6f; y += 2) {
                                                for (const float x : kSides) {
                                                    Window(m, {x * 0.95f, -y, -length / 2}, 0);
                                                    Window(m, {x * kWidth / 2, -y - 0.2f, 0}, 90);
                                                }
                                            }
                                        }));
    for (const float x : kSides) {
        // For a ridge 1.3 wide each slope is centred 1.35 out. Its inner edge tucks under the snow
        // cap and its outer edge reaches about 2.26, a little past the wall at 1.9.
        SceneObject& slope =
            house.AddChild("Slope", {x * (f.size.x / 2 + 0.7f), -0.7f, 0}).SetLocalEuler({0, 0, x * -kPitch});
        const Vec3 size{kSlope.x, kSlope.y, f.size.y};
        // The slopes have colliders on the ground layer, so a player who misses the ridge can
        // still land on them.
        slope.SetLayer(Layers::kGround).Add<Collider>(Shape::Box(size));
        slope.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
            m.Box({}, size, {0x5A6CD0, Pattern::Bricks, 0x8FA0F0, 1.2f});
            for (int i = 0; i < 6; ++i) m.Sphere({x * size.x / 2, 0.12f, (i - 2.5f) / 5.5f * size.z}, 0.14f, Bulb(i));
        }));
    }
    stage.KeepClear(ridge.top, f.size.y / 2 + 1.5f);
}

// Lays one straight piece between two joints. The joints lie on the sliding surface, because the
// slab is centred half its thickness below them.
void AddChute(StageBuilder& stage, Vec3 from, Vec3 to, bool lit) {
    constexpr float kThickness = 0.4f;
    constexpr float kOverlap = 0.7f;  // Closes the outside of a bend.
    constexpr float kArchRadius = 4.6f;
    const float span = glm::distance(from, to);
    const Vec3 middle = (from + to) / 2.0f;
    const Vec3 size{kChuteWidth, kThickness, span + kOverlap};
    // Shifting by half the overlap puts all of the extra length at the far end, where the next
    // piece begins.
    const Vec3 centre{0, -kThickness / 2, kOverlap / 2};
    SceneObject& chute =
        stage.AddModel("Chute", middle, MakeModel([&](ModelBuilder& m) {
                           m.Box(centre, size, {0x7FD4FF, Pattern::Chevrons, 0xD8F4FF, 0.4f}, 0.03f);
                           for (const float x : kSides)
                               m.Capsule({x * kChuteWidth / 2, 0.05f, 0}, 0.42f, span + 0.9f, kWhite, {90, 0, 0});
                       }));
    // The piece's z axis points down the run, so the two joints must not coincide.
    chute.SetLocalRotation(LookRotation(to - from)).SetLayer(Layers::kSlide).SetTag(TagConst::SLIDE);
    // Reaches 0.6 past the slab on each side, enough to take in the snow rolls drawn along its
    // edges.
    chute.Add<Collider>(Shape::Box(size + kRight * 1.2f, centre));
    stage.KeepClear(middle, kChuteWidth / 2 + 1);
    if (!lit) return;

    const float drop = stage.Drop(middle);
    // A separate model and not part of the chute, which is tilted: the post and the arch have to
    // stand upright.
    stage.AddModel(
        "Trestle", middle, MakeModel([&](ModelBuilder& m) {
            m.Cylinder(kUp * (-drop / 2 - 0.4f), 0.7f, drop, kIce, 0);
            m.Ring({}, {kChuteWidth / 2 + 1, kArchRadius}, 0.09f, 0.18f, kFir, {90, 0, 0});
            for (int i = 0; i < 9; ++i) {
                // Nine bulbs at 10, 30 and so on to 170 degrees, following the arch overhead.
                const float angle = (i + 0.5f) * kPi / 9;
                m.Sphere({std::cos(angle) * (kChuteWidth / 2 + 1), std::sin(angle) * kArchRadius, 0}, 0.24f, Bulb(i));
            }
        }));
}

/// Looking along z.
Model WindCloud(Color cheeks, float puff) {
    ModelBuilder m;
    {
        // The block limits the stretch to the body. Without it the mouth, eyes and cheeks would be
        // stretched too.
        const auto body = m.At({}, {}, Vec3(1, 1.5f, 1.4f));
        Props::Cloud(m, kWhite, 0xB4C0F4);
    }
    m.Torus({0, -0.15f, 1.4f}, 0.2f, 0.11f, Models::kViolet, {90, 0, 0});
    m.Mirror([&] {
        m.Sphere({0.38f, 0.75f, 1.22f}, 0.15f, Models::kPupil);
        m.Sphere({0.68f, 0.1f, 1}, puff, cheeks);
    });
    return m.Build();
}

}  // namespace

Model BaubleWeight() {
    return MakeModel([](ModelBuilder& m) { Bauble(m, 0.9f, kHazard); });
}

Armament Snowmen() {
    return {.gun = MakeModel([](ModelBuilder& m) {
                m.Cylinder(kForward * 0.8f, 0.42f, 0.8f, {kHazard, Pattern::Cane}, 0.1f, {90, 0, 0});
                // Lowers the snowman but not the barrel, which is already drawn, so the barrel
                // sits at belly height on the gun's origin.
                const auto standing = m.At(kUp * -0.85f);
                Snowman(m, kHazard);
            }),
            .shot = MakeModel([](ModelBuilder& m) { Bauble(m, 0.4f, kHazard); })};
}

void Rooftops::Build(StageBuilder& stage) const {
    for (int i = 0; i < count; ++i) {
        // The house model draws the snow cap over this ridge, so the platform is added bare.
        const Platform ridge =
            stage.AddBare({.gap = 1.5f, .rise = rise, .side = Swing(i, 2), .size = {1.3f, 5}, .role = Role::Beam});
        AddHouse(stage, ridge);
        stage.JumpOnto(ridge);
    }
}

void Chimney::Build(StageBuilder& stage) const {
    constexpr float kFlue = 3;
    const Platform base = stage.Hop({.gap = 1.4f, .size = {4.4f, 2.8f + kFlue}, .role = Role::Deck});
    // Read from the cursor before the next Add moves it on. The flue ends 0.2 short of the deck's
    // far edge, which leaves 2.6 of the 5.8 in front of it to land on.
    const Vec3 flue = stage.cursor - kForward * (kFlue / 2 + 0.2f);
    const Platform top = stage.Add({.gap = 0, .rise = height, .size = {4.6f, 4}, .role = Role::Deck});
    stage.AddModel("Chimney", flue, MakeModel([&](ModelBuilder& m) {
                       m.Box(kUp * 0.05f, {kFlue + 0.3f, 0.26f, kFlue + 0.3f}, kBricks, 0.08f);
                       m.Box(kUp * 0.06f, {kFlue - 0.6f, 0.28f, kFlue - 0.6f},
                             {0xFFB648, Pattern::Grid, stage.Look().machine, 2}, 0);
                   }));
    SceneObject& lift = AddUpdraught(stage, flue, kFlue, height);
    Effects::Wind(lift, {kFlue - 0.6f, height + 1, kFlue - 0.6f});
    // The puffs live long enough to clear the climb: at a height of 5 they last 1.25 seconds and
    // rise 5 to 6.25 m.
    stage.Root()
        .AddChild("Smoke", flue)
        .Add<ParticleEffect>({.playOnEnable = true,
                              .loop = true,
                              .rate = 7,
                              .colors = {kWhite.WithAlpha(0.8f)},
                              .lifetime = {height / 4},
                              .size = {0.5f, 0.9f},
                              .endSize = 1.8f,
                              .fade = true,
                              .area = {1.8f, 0, 1.8f},
                              .spread = 4,
                              .speed = {4, 5}});
    stage.WalkTo(base.Along(1.5f));
    // The bend in the route leads bots up the flue to above the upper deck before they cross to
    // it. The flue is in the stage's own space, hence the conversion.
    stage.Go(Travel::Float, top.Along(1.4f), top).via = stage.ToWorld(flue + kUp * (height + kUpdraughtOvershoot));
}

void TobogganRun::Build(StageBuilder& stage) const {
    constexpr int kPiecesPerBend = 5;
    constexpr float kBendLength = 16;
    constexpr float kSway = 1.7f;  // Within the chute's half width, since bots go down it in a straight line.
    const Platform head = stage.Hop({.gap = 1.3f, .size = {kChuteWidth + 0.6f, 3}, .role = Role::Deck});
    // Taken before the foot is added, since that moves the cursor to the end of the run.
    const Vec3 start = stage.cursor;
    const float run = bends * kBendLength;
    const Platform foot = stage.Add({.gap = run, .rise = -drop, .size = {kChuteWidth + 2.6f, 5}, .role = Role::Deck});

    const int pieces = bends * kPiecesPerBend;
    // Joint 0 is the head's edge and the last joint the foot's. The drop is shared out evenly, and
    // the sway makes one half wave to a bend, so bends alternate sides. With 3 bends there are 15
    // pieces over 48 m; the sway is 0 at joints 0, 1, 14 and 15 and about 1.69 at joint 3.
    const auto joint = [&](int i) {
        const float share = static_cast<float>(i) / static_cast<float>(pieces);
        // It leaves the head, and meets the foot, square on.
        const float sway = i <= 1 || i >= pieces - 1 ? 0 : kSway * std::sin(kPi * bends * (i - 1.0f) / (pieces - 2.0f));
        return start + Vec3(sway, -drop * share, run * share);
    };
    for (int i = 0; i < pieces; ++i) {
        // One piece in three carries a lit arch, beginning with the second.
        AddChute(stage, joint(i), joint(i + 1), i % 3 == 1);
        // Joint 0 is skipped, so there is one coin fewer than there are pieces.
        if (i > 0) Pickups::Coin(stage.Root(), joint(i) + kUp * Pickups::kHoverHeight);
    }
    stage.WalkTo(head.Along(2.3f));
    stage.Go(Travel::Slide, foot.Along(1.5f), foot);
    HoldBackJetpackOffer(stage, start, foot.top);
}

void Blizzards::Build(StageBuilder& stage) const {
    constexpr Vec3 kGust{9, 5, 5};
    constexpr float kForce = 6;
    constexpr float kBreathSeconds = 0.8f;
    // Both models are built once and shared by all the clouds of the stage.
    const Model calm = WindCloud(Models::kBlush, 0.25f);
    const Model swollen = WindCloud(kHazard, 0.52f);
    stage.Hop({.gap = 1.4f, .size = Vec2(2.8f), .outline = Outline::Round});
    for (int i = 0; i < count; ++i) {
        // The wind changes sides from one bridge to the next.
        const float towards = -kSides[i % 2];
        // Longer than the gust by 0.8, so that the wind stays 0.4 clear of each end.
        const Platform bridge = stage.Add({.gap = 0, .size = {1.7f, kGust.z + 0.8f}, .role = Role::Beam});
        const Vec3 middle = bridge.top + kUp * 1.5f;

        // The cloud floats upwind, 0.8 beyond the edge of the gust.
        SceneObject& cloud = stage.AddModel("Cloud", middle - kRight * towards * (kGust.x / 2 + 0.8f), calm);
        // A yaw of 90 would look straight across the bridge; 120 also turns the face towards the
        // player who is coming.
        cloud.SetLocalEuler({0, towards * 120, 0}).Add<FloatSwing>({.amplitude = 0.15f, .frequency = 0.4f});
        // Slightly larger than the calm cloud and in the same place, so it hides it while shown.
        SceneObject& breath = cloud.AddChild("Breath").SetLocalScale(1.18f);
        breath.Add<ModelRenderer>(swollen);
        stage.KeepClear(cloud.LocalPosition(), 2.5f);

        SceneObject& gust = stage.AddTrigger("Gust", middle, Shape::Box(kGust));
        gust.Add<WinForceNew>({.force = kForce * towards});
        gust.Add<AudioSource>(
            {.clip = Sounds::Clip(Sounds::kWindLoop), .loop = true, .playOnEnable = true, .range = 20});
        Effects::Wind(gust, {kGust.x, 2.6f, kGust.z}, kRight * towards);
        // Starts at the upwind edge. The flakes travel between 7.7 and 13.5 m, roughly the 9 m
        // across.
        gust.AddChild("Snow", kRight * towards * -kGust.x / 2.0f)
            .Add<ParticleEffect>({.playOnEnable = true,
                                  .loop = true,
                                  .rate = 130,
                                  .lifetime = {0.7f, 0.9f},
                                  .size = {0.18f, 0.42f},
                                  .endSize = 0.6f,
                                  .area = {0.5f, 2.4f, kGust.z - 1},
                                  .direction = kRight * towards,
                                  .spread = 7,
                                  .speed = {11, 15}});
        // Spreads the clouds over one rest. With a rest of 2.4 and three clouds the lags are 0,
        // 0.8 and 1.6, and timeSpawn takes the remaining 2.4, 1.6 and 0.8, so the two sum to the
        // rest for each cloud.
        const float lag = rest * static_cast<float>(i) / static_cast<float>(count);
        cloud.Add<FireThorn>({.timeDelay = lag,
                              .timeWarning = kBreathSeconds,
                              .timeSpawn = rest - lag,
                              .warningFx = breath,
                              .throne = gust});

        // Bots wait 0.8 before the bridge, on the round platform, out of reach of the wind.
        stage.WalkTo(bridge.Along(-0.8f));
        // Waiting for the gust to come and then to go starts the crossing at the beginning of a
        // calm. Waiting for calm alone could start it just before the next gust.
        stage.WaitFor({Cue::Shown(gust), Cue::Hidden(gust)});
        // Ends this crossing and is where the next bridge begins, so it is also the waiting place
        // of the next round.
        const Platform shelter = stage.Add({.gap = 0, .size = Vec2(2.8f), .outline = Outline::Round});
        stage.Go(Travel::Walk, shelter.top, shelter);
    }
}

}  // namespace Winter
