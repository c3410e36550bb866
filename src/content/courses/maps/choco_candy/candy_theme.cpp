/*
 * Dresses the candy map: it turns footings into cakes, macarons and wafers, and draws the sweets
 * that stand around the course. CandyTheme hands the functions over in one table. Confection picks
 * the sweet for a footing by its role and outline, and the sweets are layered from the top down.
 * The scenery functions get a Site and vary what they draw by its index and its random numbers;
 * what has to move goes on a child object with a model of its own. What At or NoShadow returns is
 * kept in a named local, and applies until that local goes out of scope.
 */
#include "content/courses/maps/choco_candy/candy_theme.h"

#include "content/courses/kit/footing_parts.h"
#include "content/courses/maps/choco_candy/candy_props.h"
#include "content/models/items/pickups.h"
#include "content/models/palette.h"
#include "content/models/props/props.h"
#include "course/decor/float_swing.h"
#include "course/decor/rotate_auto.h"
#include "engine/graphics/model/model_renderer.h"

namespace {

using namespace Candy;
using namespace Models;
using Role = Footing::Role;

// The step from one tier of a cake to the next, cream and wafer together.
constexpr float kTier = 3.3f;

// Wraps round the palette, so callers can pass a sum of indices without checking its size, as long
// as it is not negative.
Color Flavour(int i) { return kCandy[i % std::size(kCandy)]; }

// The foam lies round the foot, a full drop below the top, and is drawn only when FootingStem
// returns true.
void Stick(ModelBuilder& m, const Footing& f, float z, float radius) {
    if (FootingStem(m, f, z, radius, {f.color, Pattern::Cane, kWhite, 0.7f})) Foam(m, {0, -f.drop, z}, radius * 1.15f);
}

/// Iced sponge over wafer, with cream between the tiers.
void Cake(ModelBuilder& m, const Footing& f, Color icing) {
    constexpr float kSponge = 1.25f;
    FootingLayer(m, f, 0, kSponge, 0, {kBiscuit, Pattern::Icing, icing}, ModelBuilder::kPlatformBevel);
    // A depth of 5 gives tiers at 1.25 and 4.55. The first wafer is the full 3.15 thick, the
    // second is cut to 0.65 so that it ends near the depth. Each layer starts slightly above the
    // end of the one before, which leaves no gap between them. A footing no deeper than the sponge
    // gets no tiers.
    for (float y = kSponge; y < f.depth; y += kTier) {
        FootingLayer(m, f, 0.05f - y, 0.28f, 0.04f, kCream, 0.13f);
        FootingLayer(m, f, -0.16f - y, std::min(kTier - 0.15f, f.depth - y + 0.2f), 0.02f, kWafer, 0.2f);
    }
    if (f.drop <= 0) return;
    if (f.outline == Outline::Round) return Foam(m, kUp * -f.drop, f.size.x / 2);
    // The negative inset makes this plate stand out 0.25 beyond the cake.
    FootingLayer(m, f, 0.07f - f.drop, 0.3f, -0.25f, 0xC98A58, 0.14f);
}

// Taken to be round whatever the outline says: half of size.x serves as the radius throughout.
void BirthdayCake(ModelBuilder& m, const Footing& f) {
    const float radius = f.size.x / 2;
    Cake(m, f, f.color);
    FootingLayer(m, f, 0.02f, 0.08f, 0.5f, {Mix(f.color, kWhite, 0.15f), Pattern::Checker, Mix(f.color, kWhite, 0.4f)},
                 0.03f);
    const auto small = m.NoShadow();
    // A multiple of four, so that the run of three white beads and one coloured bead closes
    // without a seam. A radius of 3 gives 4 * 8 = 32 beads, 11.25 degrees apart, 8 of them
    // coloured.
    const int beads = 4 * RoundToInt(radius * 2.6f);
    for (int i = 0; i < beads; ++i) {
        m.Ellipsoid(OnCircle(i * 360.0f / beads, radius - 0.38f) + kUp * 0.02f, {0.25f, 0.15f, 0.25f},
                    i % 4 ? kWhite : Flavour(1 + i / 4));
    }
    // Below the discs of a walk-in zone that may stand on the cake, so that the zone covers them: level with its top,
    // the sprinkles and the zone would take turns showing from one frame to the next.
    const auto top = m.At(kUp * 0.005f);
    Sprinkles(m, radius - 0.8f, RoundToInt(radius * 7));
}

// The shells and the filling overlap: the upper shell reaches down to 0.38 while the cream starts
// at 0.33, and the cream reaches 0.55 while the lower shell starts at 0.5.
void Macaron(ModelBuilder& m, const Footing& f) {
    FootingLayer(m, f, 0, 0.38f, 0, f.color, 0.18f);
    FootingLayer(m, f, -0.33f, 0.22f, 0.08f, kCream, 0.1f);
    FootingLayer(m, f, -0.5f, 0.34f, 0, f.color, 0.16f);
    Stick(m, f, 0, f.size.x * 0.135f);
}

// Has a fixed thickness of 0.54 in three overlapping layers, and no stick, unlike the steps and
// beams.
void Wafer(ModelBuilder& m, const Footing& f) {
    const Material crisp{0xF7C57C, Pattern::Waffle, kWafer.second, 1.3f};
    FootingLayer(m, f, 0, 0.2f, 0, crisp, 0.08f);
    FootingLayer(m, f, -0.17f, 0.2f, 0.05f, f.color, 0.09f);
    FootingLayer(m, f, -0.34f, 0.2f, 0, crisp, 0.08f);
}

void Confection(ModelBuilder& m, const Footing& f) {
    const bool round = f.outline == Outline::Round;
    const Color pale = Mix(f.color, kWhite, 0.68f);
    switch (f.role) {
        case Role::Pad:
            return BirthdayCake(m, f);
        case Role::Deck:
            // Box decks alternate by index: odd ones are plain cakes in the footing's colour, even
            // ones are pale with a checkered sheet of that colour on top. Round decks take the
            // second form with a swirl.
            if (!round && f.index % 2) return Cake(m, f, f.color);
            Cake(m, f, round ? kCream : kSnow);
            return FootingLayer(m, f, 0.03f, 0.12f, 0.36f,
                                {f.color, round ? Pattern::Swirl : Pattern::Checker, pale, round ? 0.3f : 1.1f}, 0.05f);
        case Role::Step:
            if (round) return Macaron(m, f);
            FootingLayer(m, f, 0, f.depth, 0, {kChocolate, Pattern::Icing, f.color, 1.5f}, 0.22f);
            FootingLayer(m, f, 0.02f, 0.1f, 0.28f, {f.color, Pattern::Stripes, kWhite}, 0.03f);
            return Stick(m, f, 0, 0.26f);
        case Role::Beam:
            FootingLayer(m, f, 0, f.depth, 0, {f.color, Pattern::Stripes, kWhite}, 0.16f);
            // Each stick stands 0.7 in from its end of the beam: on a beam 5 long, at 1.8 either
            // side of the middle.
            for (const float end : kSides) Stick(m, f, end * (f.size.y / 2 - 0.7f), 0.2f);
            return;
        case Role::Loose:
            if (!round) return Wafer(m, f);
            // The pattern's scale goes down as the disc gets wider: 1 at a width of 2, 0.5 at a
            // width of 4.
            return FootingLayer(m, f, 0, f.depth, 0, {f.color, Pattern::Swirl, kWhite, 2 / f.size.x}, 0.24f);
    }
}

// Two sites in three get a doughnut afloat on foam; the third gets a pair of tumbled cylinders.
void Litter(Site& site) {
    if (site.index % 3 == 2) {
        for (int i = 0; i < 2; ++i) {
            site.model.Cylinder({i * 1.1f - 0.5f, 0.1f, i * 0.5f}, 0.33f, 0.6f, i ? kSnow : 0xFFD0E6, 0.14f,
                                {site.random.Range(0.0f, 70.0f), site.random.Range(0.0f, 180.0f), 0});
        }
        return;
    }
    const float scale = site.random.Range(0.75f, 0.95f);
    Foam(site.model, {}, scale * 1.4f);
    SceneObject& doughnut = site.object.AddChild("Doughnut", kUp * 0.1f).SetLocalScale(scale).SetLocalEuler({-7, 0, 5});
    doughnut.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) { Doughnut(m, site.color, 12); }));
    // The phase follows the index, so that neighbouring doughnuts do not bob in step. Only the
    // child swings; the foam belongs to the site's own model and stays put.
    doughnut.Add<FloatSwing>({.amplitude = 0.07f, .frequency = 0.3f, .phaseOffset = site.index * 0.7f});
}

// The stick goes into the site's model, but the head needs its own object, since RotateAuto turns
// the whole object it is on.
void Pinwheel(Site& site, float height, float radius, Color color) {
    site.model.Cylinder(kUp * height / 2.0f, radius * 0.085f, height, kCream, 0);
    SceneObject& head = site.object.AddChild("Lollipop", kUp * height);
    head.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) { Swirl(m, radius, color); }));
    head.Add<RotateAuto>({kForward, 50});
}

// Draws from site.random come in sequence, so adding or removing one here changes the later ones,
// and with them the look of the site.
void Nearby(Site& site) {
    ModelBuilder& m = site.model;
    const int flavour = site.random.Range(0, 5);
    const float radius = site.random.Range(2.0f, 3.0f);
    Island(m, radius, Flavour(flavour));
    // The offset starts at 1, so the sweet is not given the index that coloured its island.
    const Color color = Flavour(flavour + site.random.Range(1, 5));
    // A turn about the vertical that lasts to the end of the function, so the small lollipop at
    // the end turns with it. The pinwheel's head is a separate object and is not affected.
    const auto leaning = m.At({}, {0, site.random.Range(-25.0f, 25.0f), 0});
    // Ice creams and cupcakes return from here and stand alone. The others, with 0 and 3 falling
    // to the default, go on to get a smaller lollipop beside them.
    switch (site.index % 7) {
        case 1:
        case 4: {
            const auto grown = m.At(kUp * 0.9f, {0, 0, site.random.Range(-7.0f, 7.0f)}, 1.15f);
            return IceCream(m, color, kCream);
        }
        case 2: {
            const auto top = m.At(kUp * radius * 0.3f, {}, 1.1f);
            return Cupcake(m, color, site.index % 2 ? kCream : 0xFFC2E0);
        }
        case 5:
            Cane(m, color);
            break;
        case 6:
            Pinwheel(site, 5, 1.5f, color);
            break;
        default:
            Lollipop(m, site.random.Range(4.0f, 5.0f), 1.3f, color);
    }
    const auto beside = m.At({radius * 0.55f, 0.4f, -radius * 0.45f}, {0, 0, -6});
    Lollipop(m, 2.2f, 0.8f, site.index % 2 ? kOrange : 0x30D0B0);
}

void Distant(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    for (int i = 0; i < 2; ++i) {
        // Three apart, so the two islands of a site differ in kind % 4. Index 0 gives kinds 0 and
        // 3, an ice cream and a doughnut; index 2 gives 2 and 5, which are both lollipops.
        const int kind = site.index + i * 3;
        const float radius = site.random.Range(3.6f, 5.5f);
        const auto island =
            m.At({i * 8 - 4, 0, site.random.Range(-5.0f, 5.0f)}, {0, site.random.Range(-25.0f, 25.0f), 0});
        m.Ellipsoid({}, {radius, radius * 0.42f, radius},
                    {Flavour(kind), Pattern::Dots, Mix(Flavour(kind), kWhite, 0.6f), 0.8f});
        for (const float x : kSides)
            m.Ellipsoid({x * radius * 0.6f, 0.2f, -radius * 0.9f}, {0.7f, 0.9f, 0.7f}, site.color);
        if (kind % 4 == 0) {
            const auto grown = m.At(kUp * 1.5f, {}, site.random.Range(1.4f, 2.0f));
            IceCream(m, Flavour(kind + 1), kCream);
        } else if (kind % 4 == 3) {
            // The island is radius * 0.42 high, so the middle of the doughnut is 2.4 above its
            // crown: at 4.5 for a radius of 5. The turn of 80 degrees sets it nearly on edge.
            const auto upright = m.At(kUp * (radius * 0.42f + 2.4f), {-80, 0, 0}, 2.3f);
            Doughnut(m, Flavour(kind + 3), 0);
        } else {
            Lollipop(m, site.random.Range(5.5f, 9.0f), site.random.Range(1.7f, 2.6f), Flavour(kind + 2));
        }
    }
}

void Horizon(Site& site) {
    const auto far = site.model.NoShadow();
    const float radius = site.random.Range(26.0f, 38.0f);
    const float height = site.random.Range(11.0f, 20.0f);
    site.model.Ellipsoid({}, {radius, height, radius}, {site.color, Pattern::Icing, kWhite, 0.1f});
    // Only each third hill gets cream, sunk 0.5 into the crown so that it does not hover over the
    // curve.
    if (site.index % 3) return;
    const auto top = site.model.At(kUp * (height - 0.5f), {}, 9);
    CreamTop(site.model);
}

void Sky(Site& site) {
    const auto grown = site.model.At({}, {}, site.random.Range(3.0f, 5.0f));
    Props::Cloud(site.model, kWhite, site.index % 2 ? 0xE6D8FA : 0xFFCFE8);
}

void Arch(Site& site) {
    constexpr float kRadius = 24;
    ModelBuilder& m = site.model;
    if (site.index % 2 == 0) {
        // Even indices alternate sides: 0 puts the rainbow at -46, 2 puts it at 46, each turned
        // the matching way.
        const auto aside = m.At({site.index % 4 ? 46 : -46, -2, 15}, {0, site.index % 4 ? 20 : -20, 0});
        return Props::Rainbow(m, kRadius);
    }
    const auto far = m.NoShadow();
    // The ring and its sprinkles are laid out flat and stood up as one by this turn.
    const auto upright = m.At({}, {-90, 0, 0});
    m.Torus({}, kRadius, 3.2f, kBiscuit);
    m.Torus(kUp * 0.9f, kRadius, 3, kPink);
    // Nineteen sprinkles at steps of 10 degrees run from -90 to 90, half of the ring. The
    // remainder by 3 moves them in and out by 1, so that they do not form a line.
    for (int i = 0; i < 19; ++i) {
        m.Capsule(OnCircle(i * 10 - 90, kRadius + i % 3 - 1) + kUp * 3.8f, 0.3f, 1.7f, i % 5 ? Flavour(i) : kWhite,
                  {90, i * 67, 0});
    }
}

void GiantCake(Site& site) {
    constexpr float kTierHeight = 4.4f;
    ModelBuilder& m = site.model;
    Foam(m, {}, 14);
    for (int tier = 0; tier < 4; ++tier) {
        const float radius = 14 - tier * 3.1f;
        // The origin is now the top of this tier, so the cake body hangs below it and the
        // decorations stand on it. The tops are at 4.4, 8.8, 13.2 and 17.6.
        const auto top = m.At(kUp * kTierHeight * (tier + 1.0f));
        m.Cylinder(kUp * -kTierHeight / 2.0f, radius, kTierHeight,
                   {tier % 2 ? kLilac : kPink, Pattern::Icing, kWhite, 0.35f}, 0.7f);
        for (int i = 0; i < 11; ++i) {
            // From 80 to 280 degrees, so only the side towards -z is decorated.
            const Vec3 rim = OnCircle(80 + i * 20, radius - 1.1f);
            // The top tier has balls alone, which leaves room for the cup. The lower ones
            // alternate six balls with five candles.
            if (tier == 3 || i % 2 == 0) {
                m.Sphere(rim + kUp * 0.4f, 0.7f, Flavour(i));
                continue;
            }
            m.Cylinder(rim + kUp * 1.2f, 0.28f, 2.4f, {Flavour(i), Pattern::Cane}, 0);
            m.Ellipsoid(rim + kUp * 2.9f, {0.3f, 0.55f, 0.3f}, {kLemon, Pattern::Glow, kOrange});
        }
    }
    // Placed 3.3 above the top tier, at 20.9, and kept out of the cake's model because it turns.
    SceneObject& cup = site.object.AddChild("Cup", kUp * (4 * kTierHeight + 3.3f)).SetLocalScale(5);
    cup.Add<ModelRenderer>(Cup());
    cup.Add<RotateAuto>({kUp, 25});
}

}  // namespace

Theme CandyTheme() {
    // The functions above are local to this file, so this table is the way the kit gets at them.
    return {
        .palette = {std::begin(kCandy), std::end(kCandy)},
        .machine = 0x5E2F1C,
        .steps = Outline::Round,
        .footing = Confection,
        .litter = Litter,
        .nearby = Nearby,
        .distant = Distant,
        .horizon = Horizon,
        .sky = Sky,
        .arch = Arch,
        .landmark = GiantCake,
    };
}
