/*
 * Gives the concert its look: a table of colours together with the functions that draw footings
 * and scenery. ConcertFooting picks a drawing by a footing's role and outline, while the scenery
 * functions use the site's index to vary kind, colour and phase between neighbours. Whatever
 * stands still goes into the site's own model; whatever moves or is shown only from nearby becomes
 * a child object. Transforms opened on the model builder do not reach those children, so their
 * places are worked out from the site's origin.
 */
#include "content/courses/maps/kpop/kpop_theme.h"

#include "content/courses/kit/footing_parts.h"
#include "content/courses/kit/nearby_only.h"
#include "content/courses/maps/kpop/stage_gear.h"
#include "content/models/items/pickups.h"
#include "content/models/rig.h"
#include "content/models/runner/runner_animations.h"
#include "content/models/runner/skins.h"
#include "course/decor/float_swing.h"
#include "course/decor/rotate_auto.h"
#include "course/decor/rotate_tween.h"
#include "course/visibility/animator_visibility.h"
#include "engine/animation/animator.h"
#include "player/body/wing_displays.h"

namespace {

using namespace StageGear;
using Models::AddBone;
using Role = Footing::Role;

constexpr Color kDanceFloor = 0x7458E0;
// Fans and floating notes both take their frequency from here through Bounce, so they keep one
// tempo.
constexpr float kBeatsPerSecond = 2;

// The checkered plate is inset by 0.2 and raised by 0.025, which leaves a glowing rim around it
// and keeps the two surfaces from being level.
void LitTop(ModelBuilder& m, const Footing& f, float thickness, float squaresPerMetre) {
    FootingLayer(m, f, 0, thickness, 0, Material::Glow(f.color), thickness / 2.4f);
    FootingLayer(m, f, 0.025f, 0.1f, 0.2f, {kDanceFloor, Pattern::Checker, Mix(f.color, kWhite, 0.2f), squaresPerMetre},
                 0.03f);
}

// Layers are given by their top and thickness. With a depth of 2 the lit top covers 0 to -0.34,
// the body -0.3 to -2 and the foot ring -1.7 to -2. The overlaps leave no open seam, and the
// negative inset makes the ring stand out from the body.
void Drum(ModelBuilder& m, const Footing& f) {
    LitTop(m, f, 0.34f, 0.8f);
    FootingLayer(m, f, -0.3f, f.depth - 0.3f, 0.1f, {kCabinet, Pattern::Waffle, Mix(kCabinet, f.color, 0.7f), 0.55f},
                 0);
    FootingLayer(m, f, 0.3f - f.depth, 0.3f, -0.05f, Material::Glow(f.color), 0);
}

void Riser(ModelBuilder& m, const Footing& f) {
    LitTop(m, f, 0.3f, 0.9f);
    FootingLayer(m, f, -0.25f, f.depth - 0.25f, 0.08f, {kCabinet, Pattern::Dots, Mix(kCabinet, f.color, 0.6f), 2}, 0);
    FootingLayer(m, f, 0.2f - f.depth, 0.2f, -0.05f, Material::Glow(f.color), 0);
    // The body is inset by 0.08, so this is exactly its front face. The woofer spans 0.6 to 2.4
    // below the top, which takes a footing at least that deep.
    const auto front = m.At({0, -1.5f, 0.08f - f.size.y / 2});
    Woofer(m, 0.9f, f.color);
}

// Disc, grooves, label and star each end a little higher than the one below, so no two faces are
// level. An inset of 0.32 of the width leaves a label 0.36 of the width across.
void Record(ModelBuilder& m, const Footing& f) {
    FootingLayer(m, f, 0, f.depth, 0, Material::Glow(f.color), 0.14f);
    FootingLayer(m, f, 0.02f, 0.1f, 0.14f, {0x4A3A94, Pattern::Swirl, 0x6654BC, 0.5f}, 0);
    FootingLayer(m, f, 0.035f, 0.1f, f.size.x * 0.32f, f.color, 0);
    m.Part(Primitive::Star, kUp * 0.03f, {f.size.x * 0.26f, f.size.x * 0.26f, 0.08f}, kWhite, 0, {90, 0, 0});
}

// Each case returns by itself and there is no default, so a role added to the enum draws nothing
// until it gets a case here.
void ConcertFooting(ModelBuilder& m, const Footing& f) {
    const bool round = f.outline == Outline::Round;
    switch (f.role) {
        case Role::Pad:
        case Role::Deck:
            return round ? Drum(m, f) : Riser(m, f);
        case Role::Step:
            FootingLayer(m, f, 0, 0.24f, 0, Material::Glow(f.color), 0.1f);
            FootingLayer(m, f, 0.025f, 0.1f, 0.18f, Mix(f.color, kWhite, 0.7f), 0.03f);
            // It ends at 0.1 - depth, 0.04 below the top of the chrome foot, so the two overlap.
            FootingLayer(m, f, -0.2f, f.depth - 0.3f, 0.06f, {kCabinet, Pattern::Waffle, f.color, 1.2f}, 0);
            FootingLayer(m, f, 0.14f - f.depth, 0.14f, 0, kChrome, 0);
            FootingStem(m, f, 0, 0.14f, kChrome);
            return;
        case Role::Beam:
            LitTop(m, f, f.depth, 1.6f);
            // The stems stand 0.7 m in from the ends: a 5 m beam has them at -1.8 and 1.8.
            for (const float end : kSides) FootingStem(m, f, end * (f.size.y / 2 - 0.7f), 0.12f, kChrome);
            return;
        case Role::Loose:
            return round ? Record(m, f) : LitTop(m, f, f.depth, 1.2f);
    }
}

// Objects that get different phases bob to the same beat without moving in unison.
void Bounce(SceneObject& object, float amplitude, float phase) {
    object.Add<FloatSwing>({.amplitude = amplitude, .frequency = kBeatsPerSecond, .phaseOffset = phase});
}

SceneObject& AddDancer(SceneObject& parent, Vec3 at, float scale, int index) {
    constexpr std::string_view kIdols[] = {"beats", "queenie", "whiskers", "nimbus", "confetti"};
    SceneObject& dancer = parent.AddChild("Dancer", at).SetLocalEuler({0, 180, 0}).SetLocalScale(scale);
    Models::BuildMascot(dancer, Models::SkinLook(kIdols[index % std::size(kIdols)]));
    // The animator's reach grows with the dancer: 4.8 at scale 1.6 and 8.4 at 2.8. Odd indices
    // wave and even ones cheer, so dancers side by side differ.
    dancer.Add<Animator>({.set = Models::RunnerAnimations(), .reach = 3 * scale}).Play(index % 2 ? "Wave" : "Cheer");
    dancer.Add<AnimatorVisibility>();
    return dancer;
}

// The sign of the angle depends on the side, so a lamp on the left and one on the right swing in
// opposite directions. The random duration keeps a pair from staying in step.
void AddSearchlight(Site& site, Vec3 at, float length, Color color) {
    AddBone(site.object, "Searchlight", at, [&](ModelBuilder& m) { Searchlight(m, length, color); })
        .Add<RotateTween>(
            {.angle = at.x < 0 ? 24.0f : -24.0f, .duration = site.random.Range(2.0f, 3.5f), .ease = Ease::InOutSine});
}

void Crowd(Site& site) {
    // The floor is deadly, so the fans have a riser of their own: a crowd standing on the floor would show it as safe.
    constexpr float kRiser = 0.5f;
    site.model.Hexagon(kUp * kRiser / 2.0f, 1.7f, kRiser, kCabinet, 0);
    site.model.Hexagon(kUp * (kRiser - 0.08f), 1.76f, 0.12f, Material::Glow(Neon(site.index)), 0);
    // Only the fans are tied to the distance of 55. The riser belongs to the site's model and does
    // not depend on it.
    SceneObject& fans = AddBone(AddNearbyOnly(site.object, 55), "Fans", kUp * (kRiser + 0.05f), [&](ModelBuilder& m) {
        const auto unlit = m.NoShadow();
        for (int i = 0; i < 3; ++i) {
            // The fans stand 120 degrees apart, and 37 degrees more per site turn the group so
            // that neighbouring crowds do not look alike. The middle one faces the other way.
            const auto place = m.At(OnCircle(i * 120 + site.index * 37, 0.85f), {0, i % 2 * 180, 0});
            Fan(m, Neon(site.index + i));
        }
    });
    Bounce(fans, 0.12f, site.index * 0.13f);
}

void Nearby(Site& site) {
    constexpr float kHeight = 1.4f;
    ModelBuilder& m = site.model;
    m.Hexagon(kUp * kHeight / 2.0f, 2.9f, kHeight, kCabinet, 0);
    m.Hexagon(kUp * (kHeight - 0.2f), 3, 0.22f, Material::Glow(site.color), 0);
    // Lifts what is drawn into m from here on onto the platform. The dancer and the floating note
    // are child objects, which is why they add kHeight themselves.
    const auto top = m.At(kUp * kHeight);
    // Indices 2 and 5 out of every seven fall through to the default and get the pair of speakers.
    switch (site.index % 7) {
        case 0:
        case 3:
            m.Star({0, 2.4f, 1.4f}, 2.3f, Material::Glow(site.color));
            AddDancer(AddNearbyOnly(site.object, 60), {0, kHeight, -0.8f}, 1.6f, site.index);
            return;
        case 1:
            return DrumKit(m, site.color);
        case 4:
            return Microphone(m, site.color);
        case 6:
            return Bounce(AddBone(site.object, "Note", kUp * (kHeight + 2.4f),
                                  [&](ModelBuilder& note) {
                                      const auto grown = note.At({}, {}, 1.8f);
                                      Note(note, true, Material::Glow(site.color));
                                  }),
                          0.12f, 0);
        default:
            for (const float x : kSides) {
                // The yaw turns the speakers slightly away from each other, opposite to the pair
                // in MainStage.
                const auto place = m.At(kRight * x * 1.15f, {0, x * -10, 0});
                Speaker(m, site.color);
            }
    }
}

void Distant(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    if (site.index % 3 == 0) {
        // Each bar is its own object because each swings by itself, and the growing phase makes a
        // wave run across them. The heights are 12, 16, 20, 16 and 12, centred on the origin, so
        // even the shortest reaches 6 m below it and its foot stays down.
        for (int i = 0; i < 5; ++i) {
            SceneObject& bar = AddBone(site.object, "Meter", kRight * (i - 2.0f) * 2.8f, [&](ModelBuilder& meter) {
                const auto unlit = meter.NoShadow();
                meter.Box({}, {2.3f, 20.0f - std::abs(i - 2) * 4, 2.3f},
                          {Neon(site.index + i), Pattern::Glow, kDanceFloor}, 0);
            });
            bar.Add<FloatSwing>({.amplitude = 2, .frequency = 0.7f, .phaseOffset = i * 0.55f});
        }
    } else if (site.index % 3 == 1) {
        const auto grown = m.At({}, {}, 3);
        Speaker(m, site.color);
        // The speaker is three times its size and so 3.3 m to each side. The lamp is a child that
        // this scale does not touch, and 4.5 m puts it clear of the cabinet.
        AddSearchlight(site, {kSides[site.index % 2] * 4.5f, 1, 0}, 48, site.color);
    } else {
        // Thinner than the screen that it runs up into, so that their faces are not level with each other.
        m.Box(kUp * 2.0f, {1, 4, 0.9f}, kCabinet, 0);
        m.Box(kUp * 8.0f, {13, 9, 0.8f}, Material::Glow(site.color), 0);
        // Smaller than the panel behind it by 0.4 on each side, which leaves a lit frame, and
        // thicker, so that its face is in front.
        m.Box(kUp * 8.0f, {12.2f, 8.2f, 1}, {kDark, Pattern::Dots, kDanceFloor, 1}, 0);
        m.Part(site.index % 2 ? Primitive::Heart : Primitive::Star, {0, 8, -0.6f}, {6.5f, 6.5f, 1},
               Material::Glow(Neon(site.index + 1)));
    }
}

void Skyline(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    for (int i = 0; i < 4; ++i) {
        const float height = site.random.Range(22.0f, 58.0f);
        // The blocks stand at -21, -7, 7 and 21. They are 12 wide, which leaves 2 m between them,
        // and every other one is set back by 9.
        const Vec3 foot{(i - 1.5f) * 14, 0, i % 2 * 9};
        m.Box(foot + kUp * height / 2.0f, {12, height, 12}, {kDark, Pattern::Dots, Neon(site.index + i), 0.3f}, 0);
        m.Box(foot + kUp * height, {12.6f, 1.2f, 12.6f}, Material::Glow(Neon(site.index + i)), 0);
    }
}

void Sky(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    if (site.index % 3 == 0) {
        MirrorBall(m, 3.6f, site.color);
        site.object.Add<RotateAuto>({kUp, 30});
        // Sites with a mirror ball stop here, as the note and its swing are for the others.
        return;
    }
    const auto grown = m.At({}, {0, 0, site.random.Range(-15.0f, 15.0f)}, 3);
    Note(m, site.index % 2, Material::Glow(site.color));
    site.object.Add<FloatSwing>({.amplitude = 1, .frequency = 0.25f, .phaseOffset = site.index * 1.7f});
}

void NeonArch(Site& site) {
    constexpr float kRadius = 21;
    ModelBuilder& m = site.model;
    const auto light = m.NoShadow();
    // Whole rings around the origin, so half of each lies below it. Each is 4 m further back and
    // 1.6 m wider than the one before.
    for (int i = 0; i < 3; ++i) {
        m.Torus(kForward * (i * 4.0f), kRadius + i * 1.6f, 0.36f, Material::Glow(Neon(site.index + i)), {90, 0, 0});
    }
    // Seven stars from -75 to 75 degrees, each turned by its own angle so that its top points
    // outwards. The outermost are at a height of 21 * cos 75 = 5.4.
    for (int degrees = -75; degrees <= 75; degrees += 25) {
        m.Star(Euler(0, 0, degrees) * kUp * kRadius - kForward * 0.6f, 1.4f, Material::Glow(kNeons[2]),
               {0, 0, degrees});
    }
}

void MainStage(Site& site) {
    constexpr float kHeight = 4.5f;
    ModelBuilder& m = site.model;
    m.Cylinder(kUp * kHeight / 2.0f, 15, kHeight, {kCabinet, Pattern::Waffle, kDanceFloor, 0.3f}, 0);
    m.Cylinder(kUp * (kHeight - 0.3f), 15.3f, 0.5f, Material::Glow(kNeons[0]), 0);
    for (int i = 0; i < 3; ++i) {
        // The stars measure 26, 20 and 14 and come forward by 1 m each, so each smaller one shows
        // in front of the larger.
        m.Part(Primitive::Star, {0, kHeight + 9, 9.0f - i}, {26.0f - i * 6, 26.0f - i * 6, 1.5f},
               Material::Glow(Neon(i)));
    }
    m.Add(Models::Cup(), {0, kHeight + 9, 4}, {}, 4);
    for (const float x : kSides) {
        const auto wing = m.At({x * 14, 0, 3}, {0, x * 18, 0}, 3.6f);
        Speaker(m, kNeons[1]);
        AddSearchlight(site, {x * 9, kHeight + 0.5f, 4}, 44, Neon(x > 0));
    }
    SceneObject& band = AddNearbyOnly(site.object, 120);
    for (int i = 0; i < 4; ++i) {
        SceneObject& idol = AddDancer(band, {(i - 1.5f) * 5.5f, kHeight, -6}, 2.8f, i);
        // The two outer idols, at -8.25 and 8.25, get wings.
        if (i == 0 || i == 3) idol.Add<RandomWingDisplay>();
    }
}

}  // namespace

// The scenery entries are plain functions, called with a site each. The palette is taken from the
// ends of kNeons, so a colour added there arrives here too. SpeakerBlasts reads the hazard colour
// back for its speakers and blasts.
Theme KpopTheme() {
    return {
        .atmosphere = {.skyTop = 0x0F0A38,
                       .skyMiddle = 0x2E1878,
                       .fog = 0x7A2FB0,
                       .stars = 1,
                       .fogStart = 40,
                       .fogEnd = 330,
                       .sunlight = 0x38303A,
                       .ambientAbove = 0xC4BEEA,
                       .ambientBelow = 0xC090E0},
        // A charged floor, whose crackling veins tell a player at once not to land on it.
        .floor = {.style = PlaneStyle::Cells,
                  .deep = 0x1A0B44,
                  .shallow = 0x4A1A8C,
                  .highlight = 0xFF4FD0,
                  .distant = 0x40208C,
                  .scale = 0.8f,
                  .speed = 0.6f},
        .palette = {std::begin(kNeons), std::end(kNeons)},
        .hazard = 0xFF2D3F,
        .trim = kChrome,
        .machine = kDark,
        .steps = Outline::Round,
        .footing = ConcertFooting,
        .litter = Crowd,
        .nearby = Nearby,
        .distant = Distant,
        .horizon = Skyline,
        .sky = Sky,
        .arch = NeonArch,
        .landmark = MainStage,
    };
}
