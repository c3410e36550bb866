/*
 * Gives the sea floor its look: the colours of water and floor, the footing under the platforms,
 * and the scenery around the course. SeaTheme only stores the functions; whoever holds the theme
 * calls them with a footing or a site. Still parts go into the site's own model, while parts that
 * sway or circle become child objects with their own renderer. Variety comes from the site's
 * index, which picks the kind of scenery, and from its random source, whose draws come in
 * sequence, so an added or moved draw changes the values after it.
 */
#include "content/courses/maps/squid/sea_theme.h"

#include "content/courses/kit/footing_parts.h"
#include "content/courses/maps/squid/sea_models.h"
#include "content/models/items/pickups.h"
#include "content/models/palette.h"
#include "course/decor/float_swing.h"
#include "course/decor/rotate_auto.h"
#include "course/decor/rotate_tween.h"
#include "engine/graphics/model/model_renderer.h"

namespace {

using namespace Sea;
using Role = Footing::Role;

// The indexed uses below wrap with % 5, so they have to change along with the number of colours.
constexpr Color kCorals[] = {0xFF8AC2, 0xFFB45C, 0xC79BFF, 0x63E6C0, 0xFFE066};
constexpr Color kKelp = 0x35CF8A;
constexpr Color kTimber = 0xA9714B;

void Starfish(ModelBuilder& m, Vec3 at, float radius, Color color, Vec3 turn) {
    m.Part(Primitive::Star, at, Vec3(2, 2, 0.55f) * radius, color, 0, turn);
}

void Reef(ModelBuilder& m, const Footing& f) {
    const Color pale = Mix(f.color, kWhite, 0.55f);
    switch (f.role) {
        case Role::Pad:
        case Role::Deck:
            FootingLayer(m, f, 0, 1, 0, {f.color, Pattern::Icing, kSand}, ModelBuilder::kPlatformBevel);
            FootingLayer(m, f, 0.025f, 0.1f, 0.4f,
                         {kSand, f.role == Role::Pad ? Pattern::Swirl : Pattern::Dots, 0xFCE6B8,
                          f.role == Role::Pad ? 0.35f : 1},
                         0.03f);
            FootingLayer(m, f, -0.9f, f.depth - 0.7f, 0.08f, {kRock, Pattern::Dots, 0x7F93DE, 0.8f}, 0.25f);
            // The starfish sits on the front face. A round footing reaches that far forward only
            // at x = 0, so there it is centred; further along it would hang in front of the curved
            // rim.
            Starfish(m, {f.outline == Outline::Round ? 0 : f.size.x * 0.28f, -1.6f, 0.04f - f.size.y / 2}, 0.45f,
                     kCorals[f.index % 5], {0, 0, f.index * 23});
            break;
        case Role::Step:
            // A table coral.
            FootingLayer(m, f, 0, 0.5f, 0, {f.color, Pattern::Dots, pale, 1.7f}, 0.22f);
            m.Cone(kUp * -1.0f, f.size.x * 0.44f, 1.2f, pale, {180, 0, 0});
            FootingStem(m, f, 0, f.size.x * 0.12f, {pale, Pattern::Bands, f.color, 1.2f});
            break;
        case Role::Beam:
            // A wreck's timbers.
            FootingLayer(m, f, 0, f.depth, 0, {0xD9A066, Pattern::Planks, kTimber}, 0.1f);
            for (const float end : kSides) FootingStem(m, f, end * (f.size.y / 2 - 0.6f), 0.24f, kTimber);
            break;
        case Role::Loose:
            // A turtle's back.
            FootingLayer(m, f, 0, f.depth, 0, {0x4FCF8A, Pattern::Hexagons, 0xBDF5B0, 1.1f}, 0.24f);
            // The head is just past the +z end, and the flippers below are turned 25 degrees in
            // opposite directions to match.
            m.Sphere({0, -0.42f, f.size.y / 2 + 0.15f}, 0.4f, 0xA6E87A);
            for (const float x : kSides) {
                m.Ellipsoid({x * f.size.x * 0.55f, -0.4f, f.size.y * 0.2f}, {0.75f, 0.1f, 0.36f}, 0xA6E87A,
                            {0, x * 25, 0});
            }
            break;
    }
}

/// Gives the height of its sand.
float Mound(ModelBuilder& m, float radius, float height) {
    // The extra 0.6 m goes below the origin: a height of 2 gives a cylinder 2.6 m long, centred at
    // 0.7, that spans -0.6 to 2. The pattern scale falls as the radius grows, and the bevel stops
    // growing at 1.2.
    m.Cylinder(kUp * (height / 2 - 0.3f), radius, height + 0.6f, {kRock, Pattern::Icing, kSand, 3 / (radius + 1)},
               std::min(radius * 0.3f, 1.2f));
    return height;
}

// The origin of the child is at the foot, so the sway turns about the root. The three blades are
// centred at 0.18, 0.49 and 0.8 of the height and reach 0.21 of it either way, so they overlap
// into one plant that ends at about the full height.
void Kelp(Site& site, Vec3 foot, float height) {
    SceneObject& kelp = site.object.AddChild("Kelp", foot);
    kelp.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
        for (int i = 0; i < 3; ++i) {
            const float lean = i % 2 ? -9 : 9;
            m.Ellipsoid(kUp * height * (0.18f + i * 0.31f), Vec3(0.075f, 0.21f, 0.02f) * height,
                        Mix(kKelp, 0xB5F57A, i * 0.25f), {0, 0, lean});
        }
    }));
    kelp.Add<RotateTween>({.angle = 7, .duration = site.random.Range(1.8f, 3.0f), .ease = Ease::InOutSine});
}

void School(Site& site, float height, float radius, float scale) {
    SceneObject& school =
        site.object.AddChild("School", kUp * height).SetLocalEuler({0, site.random.Range(0.0f, 360.0f), 0});
    const Color color = site.random.Pick(kCorals);
    school.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
        for (int i = 0; i < 4; ++i) {
            // The order of the two transforms matters: turn about the middle first, then move out
            // to the radius. The fish end up 32 degrees apart on an arc, with every second one
            // higher, facing along the circle in the direction the school turns.
            const auto round = m.At(kUp * (i % 2 * 0.7f * scale), {0, i * 32, 0});
            const auto out = m.At(kRight * -radius, {}, scale);
            Fish(m, color);
        }
    }));
    school.Add<RotateAuto>({kUp, 30});
}

/// Sea urchins say that the trench is no place to land.
void Urchin(Site& site) {
    const auto sized = site.model.At({}, {0, site.random.Range(0.0f, 90.0f), 0}, site.random.Range(0.7f, 1.1f));
    site.model.Sphere(kUp * 0.15f, 0.5f, 0xE0284A);
    for (int i = 0; i < 7; ++i) {
        // The first spike points straight up, and the other six lean out by 58 degrees, 60 degrees
        // apart.
        const Vec3 turn{i == 0 ? 0 : 58, i * 60, 0};
        // The centre of a spike is 0.75 from that of the body. At 0.75 long it starts at 0.375,
        // inside the 0.5 radius of the body, so no gap shows.
        site.model.Cone(Euler(turn) * kUp * 0.75f + kUp * 0.15f, 0.13f, 0.75f, 0xFF5A6E, turn);
    }
}

// Builds the mound first, because its height places everything else. The index tests overlap: site
// 9 gets a school, bubbles and a clam, while site 2 gets just the coral besides the kelp and
// starfish that each site has.
void Nearby(Site& site) {
    ModelBuilder& m = site.model;
    const float radius = site.random.Range(2.1f, 3.0f);
    const float sand = Mound(m, radius, site.random.Range(0.8f, 2.4f));
    Kelp(site, {radius * 0.5f, sand, 0.8f}, site.random.Range(4.5f, 7.0f));
    Starfish(m, {radius * 0.4f, sand + 0.08f, -radius * 0.45f}, 0.5f, site.random.Pick(kCorals), {80, 0, 0});
    if (site.index % 3 == 0) School(site, sand + 4, 2.8f, 1);
    if (site.index % 4 == 1) Bubbles(site.object, {0.6f, 0, 0.6f}, kUp * 10.0f, 2, 2);
    // Opened last, so the turn and the scale apply to the centrepiece and not to the starfish or
    // the mound.
    const auto middle = m.At({-0.5f, sand, 0}, {0, site.random.Range(-30.0f, 30.0f), 0}, site.random.Range(1.1f, 1.5f));
    site.index % 4 == 1 ? Clam(m, site.random.Pick(kCorals)) : Coral(m, site.random.Pick(kCorals));
}

void Wreck(ModelBuilder& m) {
    const auto heeled = m.At(kUp * 3.4f, {0, 20, 12});
    m.Slice({}, 5.5f, 3.4f, {0xC98A58, Pattern::Planks, kTimber, 0.6f}, 0.4f);
    m.Cylinder(kUp * 4.0f, 0.25f, 8, kTimber, 0);
    m.Box({0, 4.8f, -0.3f}, {4.4f, 3.6f, 0.16f}, {Models::kCream, Pattern::Stripes, Models::kSky, 0.5f});
}

void Distant(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    const float radius = site.random.Range(5.0f, 8.0f);
    const float sand = Mound(m, radius, site.random.Range(2.0f, 6.0f));
    if (site.index % 2) Kelp(site, {radius * 0.55f, sand, 1}, site.random.Range(10.0f, 15.0f));
    // From here on the origin is the top of the sand, which is where both the wreck and the coral
    // expect to stand.
    const auto top = m.At(kUp * sand);
    // Sites 2, 9, 16 and so on get a wreck in place of the coral. It leaves before the scaling
    // below, so the wreck keeps its own size.
    if (site.index % 7 == 2) return Wreck(m);
    const auto grown = m.At({}, {}, site.random.Range(2.4f, 3.6f));
    Coral(m, site.random.Pick(kCorals));
}

void Seamount(Site& site) {
    const auto far = site.model.NoShadow();
    const float radius = site.random.Range(22.0f, 34.0f);
    site.model.Ellipsoid({}, {radius, radius * site.random.Range(0.6f, 1.1f), radius}, 0x3F6FC8);
}

void OpenWater(Site& site) {
    constexpr float kSunk = -9;
    const auto far = site.model.NoShadow();
    // Odd sites get a school of large fish and even ones a jellyfish, both 9 m below the site's
    // origin.
    if (site.index % 2) return School(site, kSunk, 7, 2.6f);
    const auto lower = site.model.At(kUp * kSunk);
    Jellyfish(site.model, site.random.Range(1.8f, 3.0f), site.random.Pick(kCorals));
    // The phase depends on the index, so that neighbouring jellyfish do not bob in step.
    site.object.Add<FloatSwing>({.amplitude = 1.3f, .frequency = 0.14f, .phaseOffset = site.index * 1.3f});
}

void RockArch(Site& site) {
    constexpr float kRadius = 22;
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    m.Torus({}, kRadius, 2.6f, {kRock, Pattern::Dots, 0x8FA2E8, 0.35f}, {90, 0, 0});
    for (int i = 0; i < 7; ++i) {
        // Seven places from -72 to 72 degrees, 24 apart, spread evenly over the upper part of the
        // ring.
        const auto round = m.At({}, {0, 0, -72 + i * 24});
        // On the front of the tube, whose radius is 2.6. Starting two colours further on keeps
        // each starfish different from the coral beside it.
        Starfish(m, {0, kRadius, -2.6f}, 1.5f, kCorals[(i + 2) % 5], {0, 0, i * 31});
        // The outside of the tube is at kRadius + 2.6, so the coral's foot is sunk 0.4 into the
        // rock.
        const auto out = m.At(kUp * (kRadius + 2.2f), {}, 1.8f);
        Coral(m, kCorals[i % 5]);
    }
}

void PearlPalace(Site& site) {
    ModelBuilder& m = site.model;
    // Mound draws the base and also gives its height, so this one call sets the origin for
    // everything on top.
    const auto top = m.At(kUp * Mound(m, 15, site.courseHeight - 1));
    for (const float x : kSides) {
        m.Cone({x * 11.5f, 6, 2}, 2.6f, 12, {Models::kCream, Pattern::Cane, Models::kPink, 0.4f});
        m.Add(Models::Cup(), {x * 8, 1.8f, -8}, {}, 2.5f);
    }
    // The clam is 2 m wide, so it becomes 17 m. Its half-width of 8.5 just fits between the
    // pillars, whose inner sides are at 11.5 - 2.6 = 8.9.
    const auto giant = m.At({0, 0, 1}, {}, 8.5f);
    Clam(m, 0xC79BFF);
}

}  // namespace

Theme SeaTheme() {
    return {
        .atmosphere = {.skyTop = 0x9CF7F0,
                       .skyMiddle = 0x46CDE8,
                       .fog = 0x2FA9E0,
                       .fogStart = 30,
                       .fogEnd = 190,
                       .ambientAbove = 0xCED4EE,
                       .ambientBelow = 0xC4C0E2},
        .floor = {.style = PlaneStyle::Cells,
                  .deep = 0x1A3C9C,
                  .shallow = 0x2156B8,
                  .highlight = 0x4FC8F0,
                  .distant = 0x2379CF,
                  .scale = 0.8f,
                  .speed = 0.8f},
        .floorDepth = 3,
        .palette = {0xFF9CCB, 0x63E6C0, 0xFFC66B, 0xC0A2FF},
        .trim = kPearl,
        .machine = 0x33408F,
        .steps = Outline::Round,
        .footing = Reef,
        .litter = Urchin,
        .nearby = Nearby,
        .distant = Distant,
        .horizon = Seamount,
        .sky = OpenWater,
        .arch = RockArch,
        .landmark = PearlPalace,
    };
}
