/*
 * Builds the picnic's own stages, with the melon models that arm them. A stage's Build lays its
 * platforms from the builder's cursor, adds the moving or deadly objects, and records the route as
 * waits, jumps and walks. The order matters: a cue refers to an object that must already exist,
 * and a wait has to come before the move it holds back. Places are in the stage's space and go
 * through ToWorld where a cue compares them with an object.
 */
#include "content/courses/maps/watermelon/picnic_stages.h"

#include "content/courses/kit/footing_parts.h"
#include "content/courses/maps/watermelon/picnic_props.h"
#include "content/courses/pickups/pickups.h"
#include "content/courses/stages/basics.h"
#include "content/courses/stages/forces.h"
#include "content/courses/stages/hazards.h"
#include "content/models/effects.h"
#include "content/models/palette.h"
#include "content/sounds/sounds.h"
#include "course/decor/float_swing.h"
#include "course/hazards/fire_thorn.h"
#include "course/platforms/trap_rotation.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/effects/particle_effect.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/physics/collider.h"

namespace Picnic {
namespace {

using namespace Stages;
using Role = Footing::Role;

constexpr Color kAngry = 0xF0283C;
constexpr Color kPaleAngry = 0xFF8A8A;

/// For a head of that radius, centred and looking along z.
void Scowl(ModelBuilder& m, float radius) {
    // The face is fitted to Melon, which is 1.15 radii long along z. At the eyes its surface lies
    // at about 0.96, so the whites, reaching 1.04, stand just proud of it. A head of another shape
    // could swallow them.
    const auto face = m.At({}, {}, radius);
    m.Mirror([&] {
        m.Ellipsoid({0.36f, 0.42f, 0.92f}, {0.2f, 0.22f, 0.12f}, kWhite);
        m.Sphere({0.33f, 0.4f, 1.01f}, 0.1f, kSeed);
        m.Box({0.34f, 0.66f, 0.92f}, {0.46f, 0.11f, 0.14f}, kSeed, 0.04f, {0, 0, 22});
    });
}

Model Bomb(float radius, Color skin, Color stripes) {
    ModelBuilder m;
    // Raised by its radius to stand on the origin, and turned about so that the scowl looks along
    // -z, at those coming up the course.
    const auto middle = m.At(kUp * radius, {0, 180, 0});
    Melon(m, radius, skin, stripes);
    Scowl(m, radius);
    m.Rod(kUp * radius, {0.15f, radius + 0.35f, 0}, 0.06f, Models::kCream);
    m.Star({0.18f, radius + 0.5f, 0}, 0.2f, Material::Glow(Models::kLemon));
    return m.Build();
}

/// Switched on for as long as the burst is deadly.
SceneObject& AddBurst(SceneObject& bomb, float radius) {
    // The deadly cylinder is 0.3 m narrower than the glow drawn below, so the outermost rim does
    // no harm: at radius 2.5 it kills within 2.2.
    SceneObject& burst = MakeDeadly(bomb.AddChild("Burst"), Shape::Cylinder(radius - 0.3f, 2, kUp));
    burst.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
        const auto juice = m.NoShadow();
        m.Cylinder(kUp * 0.06f, radius, 0.1f, Material::Glow(kAngry), 0);
        m.Ellipsoid({}, {radius, 2.3f, radius}, Material::Glass(kAngry, 0.5f));
    }));
    // Sound, flash and spray start on being enabled, so showing this one object sets off the whole
    // blast and nothing else has to trigger them.
    burst.Add<AudioSource>({.clip = Sounds::Clip(Sounds::kBlast), .volume = 0.5f, .playOnEnable = true, .range = 16});
    Effects::PlayOnEnable(Effects::Blast(burst.AddChild("Flash", kUp)));
    burst.Add<ParticleEffect>({.playOnEnable = true,
                               .loop = true,
                               .rate = 26,
                               .colors = {kFlesh, kPaleAngry, kSeed, kFlesh},
                               .lifetime = {0.7f, 0.9f},
                               .size = {0.3f, 0.55f},
                               .endSize = 0.6f,
                               .spread = 18,
                               .speed = {8, 11},
                               .gravity = -22});
    return burst;
}

}  // namespace

Model SliceWeight() {
    return MakeModel([](ModelBuilder& m) {
        // The slice's origin is the middle of its flat side. Lifting it by 0.55 m puts the model's
        // origin inside the flesh, nearer the middle of the weight.
        const auto hung = m.At(kUp * 0.55f);
        MelonSlice(m, 1.4f, kAngry);
    });
}

Armament SeedSpitter() {
    return {.gun = MakeModel([](ModelBuilder& m) {
                Melon(m, 0.9f);
                Scowl(m, 0.9f);
                // The lips sit at the front of the melon, which ends at about 1.04 m, and the dark
                // ball within them passes for an open mouth.
                m.Torus({0, -0.08f, 1.1f}, 0.32f, 0.17f, kAngry, {90, 0, 0});
                m.Sphere({0, -0.08f, 0.92f}, 0.28f, kSeed);
            }),
            .shot = MakeModel([](ModelBuilder& m) {
                m.Ellipsoid({}, {0.32f, 0.3f, 0.5f}, kSeed);
                m.Cone(kForward * -0.55f, 0.4f, 1.1f, Material::Glow(kAngry), {-90, 0, 0});
            })};
}

Model MelonKing() {
    constexpr float kRadius = 1.8f;
    ModelBuilder m;
    m.Mirror([&] {
        m.Ellipsoid({0.8f, 0.25f, 0.4f}, {0.55f, 0.35f, 0.8f}, kAngry);
        m.Cylinder({1.6f, 1.5f, 0.8f}, 0.4f, 1.7f, {kAngry, Pattern::Cane}, 0.1f, {90, 0, 0});
    });
    // The limbs above are placed from the ground, so this transform must come after them. It sets
    // the body's underside at 0.3 m, where the feet, 0.6 m high, overlap it.
    const auto body = m.At(kUp * (kRadius + 0.3f));
    Melon(m, kRadius);
    Scowl(m, kRadius);
    m.Slice({0, -0.1f, 1.9f}, 0.8f, 0.4f, kAngry);
    m.Cylinder(kUp * 1.9f, 0.85f, 0.5f, Models::kGold);
    for (int i = 0; i < 5; ++i) m.Cone(OnCircle(i * 72, 0.62f) + kUp * 2.45f, 0.26f, 0.7f, Models::kGold);
    return m.Build();
}

void SliceSwings::Build(StageBuilder& stage) const {
    constexpr float kGap = 1.8f;
    constexpr Vec2 kStone{2.8f};
    const Model slice = SliceWeight();
    stage.Hop({.gap = 1.4f, .size = kStone});
    for (int i = 0; i < count; ++i) {
        // Taken before the hop, which moves the cursor on. The weight's lowest point is 1.9 m
        // above the stones' level and halfway over the 1.8 m gap.
        const Vec3 lowest = stage.cursor + Vec3(0, 1.9f, kGap / 2);
        SceneObject& weight = AddPendulum(stage, lowest, slice, seconds, i);
        const Vec3 place = stage.ToWorld(lowest);
        // First the weight must come within 0.6 m of its lowest point, then be 1.1 m away from it.
        // The jump so follows a pass, when the slice has just cleared the gap; the wider second
        // distance keeps the two cues from holding at once.
        stage.WaitFor({Cue::Near(weight, place, 0.6f), Cue::Away(weight, place, 1.1f)});
        stage.Hop({.gap = kGap, .rise = rise, .size = kStone});
    }
}

void BlastZones::Build(StageBuilder& stage) const {
    constexpr float kRadius = 2.5f;
    constexpr float kBombRadius = 0.6f;
    constexpr float kWarningSeconds = 0.8f;
    const Model calm = Bomb(kBombRadius, kRind, kPaleRind);
    // At one and a half times the size and 0.1 m lower, the angry melon encloses the calm one's
    // body, which therefore need not be hidden during the warning.
    const Model swollen = MakeModel([&](ModelBuilder& m) {
        m.Add(Bomb(kBombRadius * 1.5f, kAngry, kPaleAngry), kUp * -0.1f);
        const auto decal = m.NoShadow();
        // The rings mark the blast's reach on the pie, at 1.55 and 2.3 m. The outer one lies just
        // beyond the deadly 2.2 m.
        for (const float share : {0.62f, 0.92f})
            m.Ring(kUp * 0.06f, Vec2(kRadius * share), 0.16f, 0.08f, Material::Glow(kAngry));
    });
    for (int i = 0; i < count; ++i) {
        const Platform pie = stage.Add({.gap = 1.2f,
                                        .side = Swing(i, 1.6f),
                                        .size = Vec2(2 * kRadius),
                                        .role = Role::Deck,
                                        .outline = Outline::Round});
        SceneObject& bomb = stage.AddModel("Bomb", pie.top, calm);
        bomb.Add<Collider>(Shape::Sphere(kBombRadius, kUp * kBombRadius));
        SceneObject& warning = bomb.AddChild("Warning");
        warning.Add<ModelRenderer>(swollen);
        warning.Add<FloatSwing>({.swingDirection = kRight, .amplitude = 0.05f, .frequency = 9});
        SceneObject& burst = AddBurst(bomb, kRadius);
        // Staggers the bombs. The delay and the spawn time add up to rest for every bomb: with a
        // rest of 3 and three bombs, the delays are 0, 1 and 2, and the spawn times 3, 2 and 1.
        const float lag = rest * static_cast<float>(i) / static_cast<float>(count);
        bomb.Add<FireThorn>({.timeDelay = lag,
                             .timeWarning = kWarningSeconds,
                             .timeSpawn = rest - lag,
                             .warningFx = warning,
                             .throne = burst});

        // The pie was laid with Add and not Hop, so the route has not stepped onto it yet and can
        // wait here first. Seeing the burst shown and then hidden means that it has just ended,
        // which leaves the longest time to cross.
        stage.WaitFor({Cue::Shown(burst), Cue::Hidden(burst)});
        stage.JumpOnto(pie);
        // Steps 1.3 m aside to get round the bomb, whose collider has a radius of 0.6 m, on
        // alternating sides from pie to pie.
        stage.WalkTo(pie.top + kRight * kSides[i % 2] * 1.3f);
        stage.Hop({.gap = 1.2f, .size = Vec2(2.4f)});
    }
}

void AntRing::Build(StageBuilder& stage) const {
    constexpr float kRadius = 4.6f;
    constexpr float kRing = 2.6f;
    constexpr float kPassedBy = 22;  // Degrees.
    const Platform pie =
        stage.Hop({.gap = 1.4f, .size = Vec2(2 * kRadius), .role = Role::Deck, .outline = Outline::Round});
    stage.AddModel(
        "Trail", pie.top, MakeModel([](ModelBuilder& m) {
            m.Ring(kUp * 0.03f, Vec2(kRing), 0.6f, 0.06f, Models::kCream);
            for (int i = 0; i < 3; ++i) {
                // Stacks the sugar: cubes 0 and 1 lie side by side at z -0.25 and 0.25, and cube 2
                // goes on layer 1 at z 0, over the joint.
                const int layer = i / 2;
                m.Box({0.9f, 0.22f + layer * 0.44f, (i % 2 + layer * 0.5f) * 0.5f - 0.25f}, Vec3(0.44f), kWhite, 0.08f);
            }
        }));
    Pickups::Coin(stage.Root(), pie.top + kUp * Pickups::kHoverHeight);

    // The ants are children of one turning object, so they keep their spacing without moving
    // themselves. The cues below take its child 0 for the first ant, so nothing may be added to it
    // before the ants, and there must be at least one.
    SceneObject& column = stage.Root().AddChild("Ants", pie.top);
    column.Add<TrapRotation>({.speed = speed, .rotY = true});
    const Model soldier = MakeModel([](ModelBuilder& m) { Ant(m, kAngry); });
    for (int i = 0; i < ants; ++i) {
        const float bearing = i * 360.0f / ants;
        // The extra 90 degrees turn the ant from facing outwards to facing along the ring.
        SceneObject& ant = column.AddChild("Ant", OnCircle(bearing, kRing)).SetLocalEuler({0, bearing + 90, 0});
        MakeDeadly(ant, Shape::Box({0.5f, 0.6f, 1.2f}, kUp * 0.4f));
        // The model bobs on a child of its own, so the deadly box on the parent keeps its height.
        SceneObject& body = ant.AddChild("Body", kUp * 0.08f);
        body.Add<ModelRenderer>(soldier);
        body.Add<FloatSwing>({.amplitude = 0.04f, .frequency = 4, .phaseOffset = i * 0.1f});
    }

    // The ants are evenly spaced, so the first one's place tells when any of them has just gone by.
    const auto afterAnAnt = [&](float crossing) {
        // On this ring 22 degrees are about 1 m. An ant's box reaches 0.6 m back from its centre,
        // so its tail is then some 0.4 m past the crossing.
        return Cue::Near(column.Child(0), stage.ToWorld(pie.top + OnCircle(crossing + kPassedBy, kRing)), 0.25f);
    };
    stage.WaitFor({afterAnAnt(180)});
    stage.WalkTo(pie.top);
    // The far crossing is a whole number of ants from this bearing, which the first one reaches sooner.
    const int antsToFarSide = ants / 2 + 1;
    // With 4 ants this is 3 * 90 = 270 degrees: when the first ant has passed there, the one 90
    // degrees ahead has passed 360, the far crossing. That takes a quarter turn from the entry at
    // 180, where waiting for the first ant itself would take half a turn. Odd numbers work too: 5
    // ants give 216, two spacings of 72 short of 360.
    stage.WaitFor({afterAnAnt(360.0f / ants * static_cast<float>(antsToFarSide))});
    stage.WalkTo(pie.Along(2 * kRadius - 0.6f));
}

void FizzLauncher::Build(StageBuilder& stage) const {
    const Model cap = MakeModel([](ModelBuilder& m) {
        // A hexagon looks the same after 60 degrees, so three of them 20 degrees apart give the
        // cap 18 even points.
        for (int i = 0; i < 3; ++i) m.Hexagon(kUp * 0.08f, 1.28f, 0.2f, Models::kSteel, 0.06f, {0, i * 20, 0});
        m.Cylinder(kUp * 0.16f, 1.05f, 0.24f, {0x2F9CFF, Pattern::Chevrons, kWhite, 1.3f}, 0.08f);
    });
    Launcher{.gap = gap, .pad = cap}.Build(stage);
}

}  // namespace Picnic
