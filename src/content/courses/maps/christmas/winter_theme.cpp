/*
 * Dresses a course in snow and packs its builders, as callbacks with their colours, into one
 * Theme. Snowbound shapes a footing by its role and outline, while the other callbacks fill a
 * Site, using site.index to choose between variants and site.random for sizes and turns. What m.At
 * and m.NoShadow set up lasts as long as the object they return. So the locals that nobody reads
 * must stay, and their scope decides which shapes they cover.
 */
#include "content/courses/maps/christmas/winter_theme.h"

#include "content/courses/kit/footing_parts.h"
#include "content/courses/maps/christmas/winter_props.h"
#include "content/models/palette.h"
#include "content/models/props/props.h"
#include "course/decor/add_rot_loop.h"
#include "course/decor/float_swing.h"
#include "course/decor/rotate_auto.h"
#include "engine/graphics/model/model_renderer.h"

namespace {

using namespace Models;
using namespace Winter;
using Role = Footing::Role;

// These double as the theme's palette. Parcel compares a footing's colour with entry 1, so
// reordering them changes which parcels get a white ribbon.
constexpr Color kPapers[] = {0x3CCB7E, 0xFFC23C, 0xA98BFF, 0x38D4D0, 0xFF9CCB};
constexpr Color kWalls[] = {0xE8A868, 0xF0645E, 0xFFE2B0, 0x6EC0E8, 0xC98850};
constexpr Material kLogs{0xC98850, Pattern::Bands, 0xA96C3E, 1.3f};
constexpr Material kBoards{0xE2AA6C, Pattern::Planks, 0xB57A45};

void IceCollar(ModelBuilder& m, const Footing& f) {
    // The collar reaches from 0.18 above the level of the drop to 0.22 below it, and the negative
    // inset makes it wider than the footing. Without a drop there is none.
    if (f.drop > 0) FootingLayer(m, f, 0.18f - f.drop, 0.4f, -0.45f, 0xDDF3FF, 0.16f);
}

void Pile(ModelBuilder& m, const Footing& f, float z, float radius, const Material& material) {
    if (FootingStem(m, f, z, radius, material)) m.Hexagon({0, -f.drop, z}, radius + 0.5f, 0.3f, 0xDDF3FF);
}

void SnowCap(ModelBuilder& m, const Footing& f, Color under) {
    FootingLayer(m, f, 0, 1.1f, 0, {under, Pattern::Icing, kWhite}, ModelBuilder::kPlatformBevel);
}

void LitTower(ModelBuilder& m, const Footing& f) {
    const float radius = f.size.x / 2;
    SnowCap(m, f, kFir);
    // The bricks start 0.9 down while the snow cap reaches 1.1 down, so the two overlap by 0.2 and
    // leave no gap.
    FootingLayer(m, f, -0.9f, f.depth - 0.7f, 0.1f, {0xC8785E, Pattern::Bricks, 0xF0D0C0, 0.8f}, 0.2f);
    FootingLayer(m, f, 0.02f, 0.1f, 0.55f, {f.color, Pattern::Dots, Mix(f.color, kWhite, 0.22f), 1.3f}, 0.03f);
    IceCollar(m, f);
    // Rounding before the multiplication keeps the count a multiple of four: a radius of 3.3 gives
    // 4 * 5 = 20 bulbs, 18 degrees apart. A tiny radius gives zero, and then the loop body, which
    // divides by the count, never runs.
    const int bulbs = 4 * RoundToInt(radius * 1.5f);
    for (int i = 0; i < bulbs; ++i) m.Sphere(OnCircle(i * 360.0f / bulbs, radius - 0.3f) + kUp * 0.03f, 0.14f, Bulb(i));
    const auto top = m.At(kUp * 0.02f);
    Snowflake(m, radius - 0.7f, Mix(f.color, kWhite, 0.75f));
}

void Parcel(ModelBuilder& m, const Footing& f) {
    // The pale yellow ribbon would hardly show on the yellow paper.
    const Color ribbon = f.color == kPapers[1] ? kWhite : Color(0xFFE88A);
    FootingLayer(m, f, -0.1f, f.depth + 0.2f, 0.08f, {f.color, Pattern::Dots, kWhite, 1.6f}, 0.1f);
    FootingLayer(m, f, 0, 0.32f, 0, f.color, 0.1f);
    const Vec3 middle = kUp * (-f.depth / 2 - 0.14f);
    // The box spans from -0.1 to 0.3 below the depth, and the lid tops out at 0. This ribbon ends
    // at +0.025 and the crossing one at +0.02, so both show above the lid and their faces do not
    // flicker where they cross.
    m.Box(middle, {0.38f, f.depth + 0.33f, f.size.y + 0.04f}, ribbon, 0.08f);
    m.Box(middle, {f.size.x + 0.04f, f.depth + 0.32f, 0.38f}, ribbon, 0.08f);
}

void Snowbound(ModelBuilder& m, const Footing& f) {
    const bool round = f.outline == Outline::Round;
    switch (f.role) {
        case Role::Pad:
            return LitTower(m, f);
        case Role::Deck:
            SnowCap(m, f, 0x9A6038);
            FootingLayer(m, f, -0.9f, f.depth - 0.7f, 0.08f, kLogs, 0.2f);
            FootingLayer(m, f, 0.025f, 0.1f, 0.45f, round ? Material(kIce, Pattern::Swirl, 0xDDF3FF, 0.35f) : kBoards,
                         0.03f);
            // One row of windows for each 2.4 of depth, kept clear of the snow above and the foot
            // below: a depth of 6 gives rows at 2.1 and 4.5. The walls are inset by 0.08 and the
            // windows by 0.06, which leaves them 0.02 proud. Round decks have no flat wall, so
            // they get none.
            for (float y = 2.1f; y < f.depth - 0.8f && !round; y += 2.4f) {
                for (const float x : kSides) Window(m, {x * (f.size.x / 2 - 0.8f), -y, 0.06f - f.size.y / 2}, 0);
            }
            return IceCollar(m, f);
        case Role::Step:
            if (round) {
                FootingLayer(m, f, 0, f.depth, 0, {0x74CCF8, Pattern::Icing, kWhite, 1.5f}, 0.24f);
                return Pile(m, f, 0, f.size.x * 0.24f, kIce);
            }
            Parcel(m, f);
            return Pile(m, f, 0, 0.3f, {kFir, Pattern::Cane, kWhite, 0.7f});
        case Role::Beam:
            FootingLayer(m, f, -0.02f, f.depth, 0, kBoards, 0.1f);
            for (const float x : kSides) m.Capsule({x * f.size.x / 2, -0.08f, 0}, 0.17f, f.size.y, kWhite, {90, 0, 0});
            for (const float end : kSides) Pile(m, f, end * (f.size.y / 2 - 0.7f), 0.24f, kTimber);
            return;
        case Role::Loose:
            if (round) return FootingLayer(m, f, 0, f.depth, 0, {0x8ADAFF, Pattern::Swirl, kWhite, 0.4f}, 0.2f);
            // A sledge.
            FootingLayer(m, f, 0, 0.3f, 0, kBoards, 0.1f);
            for (const float x : kSides) {
                const Vec3 bow{x * (f.size.x / 2 - 0.1f), -0.4f, f.size.y / 2};
                m.Rod(bow - kForward * f.size.y, bow, 0.13f, kGold);
                m.Rod(bow, bow + Vec3(0, 0.45f, 0.25f), 0.13f, kGold);
            }
    }
}

void Penguin(ModelBuilder& m) {
    m.Ellipsoid(kUp * 0.6f, {0.46f, 0.64f, 0.42f}, 0x3A3470);
    m.Ellipsoid({0, 0.56f, -0.12f}, {0.36f, 0.52f, 0.35f}, kWhite);
    m.Cone({0, 0.8f, -0.5f}, 0.1f, 0.22f, kOrange, {-90, 0, 0});
    m.Cone(kUp * 1.35f, 0.28f, 0.45f, kBerry);
    m.Mirror([&] {
        m.Sphere({0.13f, 0.92f, -0.35f}, 0.055f, kPupil);
        m.Ellipsoid({0.48f, 0.55f, 0}, {0.08f, 0.32f, 0.16f}, 0x3A3470, {0, 0, 28});
    });
}

void Litter(Site& site) {
    ModelBuilder& m = site.model;
    const auto turned = m.At({}, {0, site.random.Range(0.0f, 60.0f), 0});
    m.Hexagon({}, site.random.Range(1.0f, 1.4f), 0.5f, {kIce, Pattern::Icing, kWhite, 3.5f});
    const auto top = m.At(kUp * 0.25f);
    if (site.index % 3 == 0) return Present(m, 0.9f, site.index % 2 ? kBerry : site.color, kGold);
    // Built after the shift to the top of the floe, so -0.25 undoes that shift and centres the
    // small floe level with the large one.
    if (site.index % 3 == 1) return m.Hexagon({1.7f, -0.25f, 0.6f}, 0.55f, 0.3f, 0xDDF3FF);
    // The penguin moves, so it needs an object of its own. The builder's shift does not reach
    // child objects, hence the height of 0.25 is given again.
    SceneObject& penguin = site.object.AddChild("Penguin", kUp * 0.25f).SetLocalEuler({0, 0, 9});
    penguin.Add<ModelRenderer>(MakeModel(Penguin));
    penguin.Add<AddRotLoop>({.timeWait = site.random.Value(), .addRotation = {0, 0, 18}, .duration = 0.45f});
}

void Nearby(Site& site) {
    ModelBuilder& m = site.model;
    // SnowBank builds the bank and gives its height, so everything after this line stands on top
    // of it.
    const auto bank = m.At(kUp * SnowBank(m, 3.1f), {0, site.random.Range(-25.0f, 25.0f), 0});
    // The transform ends with each call, so one placement never shifts the next.
    const auto place = [&](Vec3 at, float scale, auto build) {
        const auto there = m.At(at, {}, scale);
        build(m);
    };
    switch (site.index % 5) {
        case 0:
        case 3:
            Cottage(m, site.random.Pick(kWalls), site.index % 2 ? kBerry : kFir);
            return place({-2.2f, -0.1f, -1.7f}, 0.85f, Lantern);
        // The braces are needed: a switch may not jump to a later case past a local that is
        // initialized here.
        case 1: {
            place({}, 1.45f, DressedFir);
            const auto beside = m.At({1.5f, 0, -1.7f}, {0, 30, 0});
            return Present(m, 0.9f, kBerry, kGold);
        }
        case 2: {
            place({1.3f, 0, 1.2f}, 1.1f, Fir);
            const auto facing = m.At({-0.7f, -0.1f, -0.6f}, {0, 180, 0}, 1.25f);
            return Snowman(m, kBerry);
        }
        default:
            place({-0.9f, 0, 0.6f}, 1.5f, Fir);
            place({1.4f, 0, -0.8f}, 0.95f, Fir);
    }
}

void Distant(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    m.Ellipsoid({}, {site.random.Range(13.0f, 18.0f), 2.6f, 14}, kWhite);
    for (int i = 0; i < 3; ++i) {
        const auto there = m.At({(i - 1) * 6.5f, 2, site.random.Range(-3.0f, 3.0f)},
                                {0, site.random.Range(-30.0f, 30.0f), 0}, site.random.Range(1.6f, 2.3f));
        if (i == 1 && site.index % 3) {
            Cottage(m, site.random.Pick(kWalls), kBerry);
        } else if (i == 1) {
            DressedFir(m);
        } else {
            Fir(m);
        }
    }
}

void Horizon(Site& site) {
    const auto far = site.model.NoShadow();
    const float radius = site.random.Range(34.0f, 46.0f);
    for (const float size : {1.0f, 0.62f}) {
        const float height = radius * size * 1.15f;
        // Half the height as the centre puts each foot at zero. A radius of 40 gives peaks 46 and
        // 28.5 high, the smaller one set 26.6 aside and 11.4 back. Dividing the pattern's scale by
        // the height keeps their product the same on every peak.
        site.model.Cone({(1 - size) * 70, height / 2, (size - 1) * 30}, radius * size, height,
                        {0x6F86DC, Pattern::Icing, kWhite, 1.1f / height});
    }
}

void Sky(Site& site) {
    ModelBuilder& m = site.model;
    if (site.index % 2) {
        const auto grown = m.At({}, {}, site.random.Range(2.8f, 4.2f));
        return Props::Cloud(m, 0xE8ECFF, 0xA8B0F0);
    }
    const auto high = m.NoShadow();
    m.Star({}, 1.7f, {0xFFF6B0, Pattern::Glow, kGold});
    // Only even indices get here, so successive stars are 2.6 apart in phase and do not bob
    // together.
    site.object.Add<FloatSwing>({.amplitude = 0.8f, .frequency = 0.12f, .phaseOffset = site.index * 1.3f});
}

void Wreath(Site& site) {
    constexpr float kRadius = 26;
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    // Everything below is modelled lying flat. This turn takes +z to the top and +y to the front,
    // so the bow at z = kRadius ends up highest and the bulbs raised along kUp sit on the front of
    // the ring.
    const auto upright = m.At({}, {-90, 0, 0});
    m.Torus({}, kRadius, 1.7f, {kFir, Pattern::Stripes, 0x3CCB7E, 0.3f});
    for (int i = 0; i < 19; ++i) {
        m.Sphere(OnCircle(i * 10 - 90, kRadius + (i % 2 ? 0.7f : -0.7f)) + kUp * 1.5f, 0.7f, Bulb(i));
    }
    // Each cone is 4.4 long, centred 2.2 from the middle and turned to point inwards, so both tips
    // meet under the gold knot.
    for (const float x : kSides) m.Cone({x * 2.2f, 2, kRadius}, 2, 4.4f, kBerry, {0, 0, x * 90});
    m.Sphere({0, 2.6f, kRadius}, 1.3f, kGold);
}

void VillageTree(Site& site) {
    constexpr float kScale = 6;
    ModelBuilder& m = site.model;
    const auto bank = m.At(kUp * SnowBank(m, 17));
    for (const float x : kSides) {
        {
            // The inner braces end this transform before the present is placed. Otherwise the
            // present would inherit the house's turn and its scale of 1.9.
            const auto house = m.At({x * 12.5f, 0, -4}, {0, x * 25, 0}, 1.9f);
            Cottage(m, x < 0 ? kWalls[1] : kWalls[2], kFir);
        }
        const auto heap = m.At({x * 6.5f, 0, -11}, {0, x * 20, 0});
        Present(m, 3.6f, x < 0 ? kPapers[2] : kBerry, kGold);
    }
    // The ring is a separate object so that it can turn while the tree stands still.
    SceneObject& ring = site.object.AddChild("Stars", kUp * 13.0f);
    ring.Add<ModelRenderer>(MakeModel([](ModelBuilder& stars) {
        for (int i = 0; i < 8; ++i) stars.Star(OnCircle(i * 45, 9), 1, Bulb(i), {0, i * 45, 0});
    }));
    ring.Add<RotateAuto>({kUp, 20});
    const auto grown = m.At({}, {}, kScale);
    DressedFir(m);
}

}  // namespace

Theme WinterTheme() {
    return {
        .atmosphere = {.skyTop = 0x1E3496,
                       .skyMiddle = 0x5474DC,
                       .fog = 0xC4C6FA,
                       .stars = 0.9f,
                       .fogStart = 45,
                       .fogEnd = 340,
                       .sunlight = 0x403828,
                       .ambientAbove = 0xC2C8F0,
                       .ambientBelow = 0xB4B4DC},
        .floor = {.style = PlaneStyle::Cells,
                  .deep = 0x2258BC,
                  .shallow = 0x3278D8,
                  .highlight = 0x82C4F8,
                  .distant = 0xA8C8F8,
                  .scale = 0.7f,
                  .speed = 0.3f},
        .palette = {std::begin(kPapers), std::end(kPapers)},
        .machine = 0x3A3F8C,
        .footing = Snowbound,
        .litter = Litter,
        .nearby = Nearby,
        .distant = Distant,
        .horizon = Horizon,
        .sky = Sky,
        .arch = Wreath,
        .landmark = VillageTree,
    };
}
