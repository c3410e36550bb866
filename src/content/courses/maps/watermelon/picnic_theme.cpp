/*
 * Supplies the look of the picnic course: colours, plus drawing functions that PicnicTheme hands
 * over uncalled in the Theme it returns. Footings go through Snack, which picks a food by role,
 * outline and index; the scenery functions take a Site, pick a kind by its index and vary it with
 * its random generator. Still shapes go into the site's model, while moving parts need components
 * on site.object or on children of it. Transforms from ModelBuilder::At nest and last as long as
 * the variable that holds them, so the order and scope of those variables place whatever is drawn
 * next.
 */
#include "content/courses/maps/watermelon/picnic_theme.h"

#include "content/courses/kit/footing_parts.h"
#include "content/courses/kit/nearby_only.h"
#include "content/courses/maps/watermelon/picnic_props.h"
#include "content/models/items/pickups.h"
#include "content/models/palette.h"
#include "content/models/props/props.h"
#include "course/decor/add_rot_loop.h"
#include "course/decor/float_swing.h"
#include "course/decor/rotate_auto.h"
#include "engine/graphics/model/model_renderer.h"

namespace {

using namespace Models;
using namespace Picnic;
using Role = Footing::Role;

// The order matters: Citrus takes the first three, Straw the last two, and the kite's tail the
// first four. The whole array is also the theme's palette, so a change here recolours more than
// the food.
constexpr Color kFruit[] = {0xFFA033, 0x8FE04A, 0xFFDD55, 0xB592FF, 0x5CC8FF};
constexpr Color kCrust = 0xDE9A4E;
constexpr Color kCrumb = 0xFFEBC2;
constexpr Color kGrass = 0x6FD65A;
constexpr Color kYellowFlesh = 0xFFD84A;
constexpr Material kCheese{0xFFD24A, Pattern::Dots, 0xF0A92A, 1.1f};

// Wraps i round the first three fruit colours, so 3 gives the same as 0. i must not be negative,
// since % would then give a negative index.
Color Citrus(int i) { return kFruit[i % 3]; }

// FootingStem tells whether a stem was drawn; if not, the blob at its foot, f.drop below the top,
// is left out as well. Even and odd indices give different pairs of colours.
void Straw(ModelBuilder& m, const Footing& f, float z, float radius) {
    if (!FootingStem(m, f, z, radius, {kFruit[3 + f.index % 2], Pattern::Bands, kWhite, 1.1f})) return;
    m.Ellipsoid({0, 0.3f - f.drop, z}, {0.62f, 0.5f, 0.62f}, f.index % 2 ? 0x7B58D8 : 0x9BE35A);
}

/// The yellow and pink kinds, since red is for what hurts.
void MelonDrum(ModelBuilder& m, const Footing& f) {
    constexpr int kStripes = 7;
    const float radius = f.size.x / 2;
    FootingLayer(m, f, 0, f.depth, 0, kRind, ModelBuilder::kPlatformBevel);
    // Each box runs right through the drum and shows at both ends, so seven of them, about 25.7
    // degrees apart, make 14 stripes. Being 0.04 longer than the diameter, they stand 0.02 proud
    // of the rind; flush faces would flicker.
    for (int i = 0; i < kStripes; ++i) {
        m.Box(kUp * (-f.depth / 2 - 0.1f), {radius * 0.2f, f.depth - 0.3f, 2 * radius + 0.04f}, kPaleRind, 0.06f,
              {0, i * 180.0f / kStripes, 0});
    }
    // Pith and flesh are raised by 0.012 and 0.026 so that their tops don't share a plane with the
    // rind or each other. The growing insets leave a rim of the layer below in view.
    FootingLayer(m, f, 0.012f, 0.1f, 0.28f, kPith, 0);
    FootingLayer(m, f, 0.026f, 0.1f, 0.52f, f.index % 3 == 1 ? kYellowFlesh : Color(0xFF92AE), 0);
    const auto flat = m.NoShadow();
    // Rings start 1 inside the edge and move in by 1.3 while they stay above 1.4: a radius of 4
    // gives rings at 3 and 1.7. Five seeds per unit of radius keep them about 1.26 apart whatever
    // the ring, so the one at 3 has 15 seeds. Adding ring to i shifts the starting angle between
    // rings.
    for (float ring = radius - 1; ring > 1.4f; ring -= 1.3f) {
        const int seeds = RoundToInt(ring * 5);
        for (int i = 0; i < seeds; ++i) {
            const auto turned = m.At({}, {0, (i + ring) * 360 / seeds, 0});
            m.Ellipsoid({0, 0.02f, ring}, {0.1f, 0.04f, 0.19f}, kSeed);
        }
    }
    if (f.drop <= 0) return;
    const auto floor = m.At(kUp * -f.drop);
    Plate(m, radius + 0.7f, kSky);
}

// Stacks bread and filling downwards from the top until f.depth is used up. A depth of 1.8 gives
// bread at 0, filling at -0.66 and bread at -1.3, where the loop breaks because 1.3 + 0.7 passes
// the depth.
void Sandwich(ModelBuilder& m, const Footing& f) {
    constexpr float kBread = 0.7f;
    constexpr float kStorey = 1.3f;
    FootingLayer(m, f, 0.02f, 0.1f, 0.3f, {kCrumb, Pattern::Dots, 0xF5D69A, 1.7f}, 0.03f);
    // Starting from the index makes neighbouring sandwiches begin with different fillings; the two
    // kinds then alternate downwards.
    int storey = f.index;
    for (float y = 0; y < f.depth; y += kStorey, ++storey) {
        FootingLayer(m, f, -y, kBread, 0, kCrust, 0.26f);
        if (y + kBread >= f.depth) break;
        // The filling starts 0.04 inside the bread above and ends 0.02 inside the bread below,
        // which hides the seams. The negative inset lets it bulge out past the crust.
        FootingLayer(m, f, 0.04f - y - kBread, 0.66f, -0.04f,
                     {storey % 2 ? 0xFFB0BCu : 0xFFD24Au, Pattern::Icing, kLeaf, 1.7f}, 0.14f);
    }
}

// The crust is 0.65 thick and the dish starts at -0.4, so they overlap by 0.25 and no gap shows
// between them. The dish is 0.4 shorter than f.depth to end exactly at the footing's underside.
void Pie(ModelBuilder& m, const Footing& f) {
    FootingLayer(m, f, -0.4f, f.depth - 0.4f, 0.12f, {kSky, Pattern::Dots, kWhite, 0.9f}, 0.2f);
    FootingLayer(m, f, 0, 0.65f, 0, 0xF2B866, ModelBuilder::kPlatformBevel);
    FootingLayer(m, f, 0.025f, 0.1f, 0.42f, {0x8468E0, Pattern::Waffle, 0xFBD28A, 0.7f}, 0.03f);
}

// Cases that return have drawn their whole footing. Round steps and round loose pieces break
// instead and share the citrus wheel after the switch; a role without a case would end up there
// too.
void Snack(ModelBuilder& m, const Footing& f) {
    const bool round = f.outline == Outline::Round;
    switch (f.role) {
        case Role::Pad:
            return MelonDrum(m, f);
        case Role::Deck:
            if (round) return Pie(m, f);
            if (f.index % 3) return Sandwich(m, f);
            return FootingLayer(m, f, 0, f.depth, 0, kCheese, ModelBuilder::kPlatformBevel);
        case Role::Step:
            // The straw grows with the step but stops at 0.26: a width of 1.7 gives 0.204, while
            // 2.7 would give 0.324 and is capped.
            Straw(m, f, 0, std::min(f.size.x * 0.12f, 0.26f));
            if (!round) return FootingLayer(m, f, 0, f.depth, 0, kCheese, 0.16f);
            break;
        case Role::Beam:
            FootingLayer(m, f, 0, f.depth + 0.15f, 0, {kCrust, Pattern::Chevrons, kCrumb, 0.8f}, 0.3f);
            for (const float end : kSides) Straw(m, f, end * (f.size.y / 2 - 0.7f), 0.18f);
            return;
        case Role::Loose:
            if (!round) return FootingLayer(m, f, 0, f.depth, 0, {0xF5C376, Pattern::Dots, 0xC98840, 1.6f}, 0.2f);
            break;
    }
    // The wheel is drawn about the middle of its thickness, so it goes down by half the depth to
    // bring its top level with the footing's.
    const auto middle = m.At(kUp * -f.depth / 2.0f);
    CitrusWheel(m, f.size.x / 2, f.depth, Citrus(f.index));
}

void Litter(Site& site) {
    ModelBuilder& m = site.model;
    const auto turned = m.At({}, {0, site.random.Range(0.0f, 360.0f), 0});
    switch (site.index % 5) {
        case 0:
            // The ant is a child of the object, so the random turn of the model doesn't reach it.
            // The rotation below turns the whole object and carries the ant round the sugar at a
            // distance of 1.1.
            site.object.AddChild("Ant", kRight * 1.1f).Add<ModelRenderer>(MakeModel([](ModelBuilder& ant) {
                Ant(ant, 0x4A3470);
            }));
            site.object.Add<RotateAuto>({kUp, -45});
            return m.Box(kUp * 0.3f, Vec3(0.6f), kWhite);
        case 1:
            // Three grapes lie 120 degrees apart; the fourth has radius 0 and height 1, which sets
            // it on top of them.
            for (int i = 0; i < 4; ++i)
                m.Sphere(OnCircle(i * 120, i < 3 ? 0.45f : 0) + kUp * (i < 3 ? 0.4f : 1), 0.42f, 0x8A5CF0);
            return;
        case 3: {
            const auto lying = m.At(kUp * 0.15f);
            return CitrusWheel(m, 1, 0.3f, Citrus(site.index));
        }
        default:
            Strawberry(m);
    }
}

// The position is in the object's own space, so any transform active in the caller's model has no
// effect on it. The height doubles as the phase, which keeps butterflies at 4.2 and 5.6 from
// swaying in step.
void Butterfly(Site& site, Vec3 at) {
    SceneObject& butterfly =
        AddNearbyOnly(site.object, 60).AddChild("Butterfly", at).SetLocalEuler({-40, site.index * 50, 0});
    butterfly.Add<FloatSwing>(
        {.swingDirection = {1, 0.6f, 0}, .amplitude = 0.8f, .frequency = 0.2f, .phaseOffset = at.y});
    for (const float x : kSides) {
        SceneObject& wing = butterfly.AddChild("Wing");
        wing.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
            // Both ellipsoids are offset from the wing's origin, which stays at the body and acts
            // as the hinge. The sign of x mirrors shape and rotation, so the wings beat together.
            m.Ellipsoid({x * 0.42f, 0, 0.2f}, {0.45f, 0.03f, 0.36f}, {site.color, Pattern::Dots, kWhite, 3});
            m.Ellipsoid({x * 0.28f, 0, -0.28f}, {0.3f, 0.03f, 0.26f}, kPink);
        }));
        wing.Add<AddRotLoop>({.addRotation = {0, 0, x * -65}, .duration = 0.22f});
    }
}

/// On its rind, as a slice is served.
void StandingSlice(ModelBuilder& m, float radius, float lean) {
    // Lifting by the radius puts the centre of the round edge at that height, so the rind still
    // touches the ground when the slice leans.
    const auto upright = m.At(kUp * radius, {0, 0, lean});
    MelonSlice(m, radius);
}

void Nearby(Site& site) {
    ModelBuilder& m = site.model;
    const auto turned = m.At({}, {0, site.random.Range(-30.0f, 30.0f), 0});
    Plate(m, 2.7f, site.color);
    // Raises the food onto the plate, which has already been drawn at ground level.
    const auto well = m.At(kUp * 0.2f);
    switch (site.index % 7) {
        case 0:
        case 3:
            return StandingSlice(m, 2.9f, site.random.Range(-22.0f, 22.0f));
        case 1:
            Butterfly(site, {1.5f, 5.6f, 0});
            return JuiceGlass(m, Citrus(site.index));
        case 2:
            return Pineapple(m);
        case 4: {
            // Lifted by its own radius so that it rests on the plate.
            const auto lying = m.At(kUp * 1.9f, {0, 60, 0});
            return Melon(m, 1.9f);
        }
        case 5:
            Butterfly(site, {0, 4.2f, 0});
            for (const float x : kSides) {
                const auto beside = m.At({x * 1.15f, 0, x * 0.4f});
                Apple(m, x < 0 ? 0x9BE35A : 0xFFA033);
            }
            return;
        default:
            Bottle(m, site.color);
    }
}

void Distant(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    const auto grown = m.At({}, {0, site.random.Range(-25.0f, 25.0f), 0}, site.random.Range(1.8f, 2.4f));
    switch (site.index % 7) {
        case 0:
            return Basket(m);
        case 2:
            return StandingSlice(m, 3.6f, site.random.Range(-25.0f, 25.0f));
        case 3: {
            const auto leaning = m.At({}, {-10, 0, 8});
            return Parasol(m, site.color);
        }
        case 5: {
            const auto lying = m.At(kUp * 2.3f, {0, 70, 0});
            return Melon(m, 2.4f);
        }
        default:
            m.Ellipsoid({}, {4.4f, 1.2f, 3.6f}, kGrass);
            for (const float x : kSides) {
                m.Cone({x * 2.8f, 2, 0}, 0.45f, 3.6f, 0x45BE50, {0, 0, x * -14});
                // The sign of x sets the size as well as the side: 1.18 on the right and 0.82 on
                // the left.
                const auto flower = m.At({x * 1.3f, 0.6f, x}, {0, 0, x * -7}, 1 + x * 0.18f);
                Daisy(m, x > 0 ? kWhite : Mix(site.color, kWhite, 0.3f));
            }
    }
}

void Horizon(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    const float radius = site.random.Range(36.0f, 48.0f);
    m.Ellipsoid({}, {radius, 11, radius}, site.index % 2 ? kGrass : Color(0x52C65E));
    // The hill is 11 high at its centre and still about 10.5 at 10 to the side, even at the
    // smallest radius. A height of 9 therefore sinks the foot of the tree into the slope.
    const auto top = m.At({site.random.Range(-10.0f, 10.0f), 9, 0}, {}, site.random.Range(6.0f, 10.0f));
    Props::RoundTree(m, site.index % 3 ? 0x35B85A : 0x8FDD4E);
}

void Sky(Site& site) {
    ModelBuilder& m = site.model;
    if (site.index % 4 != 1) {
        const auto grown = m.At({}, {}, site.random.Range(2.8f, 4.6f));
        return Props::Cloud(m, kWhite, 0xD8ECFA);
    }
    const auto high = m.NoShadow();
    m.Box({}, {3.6f, 3.6f, 0.1f}, {site.color, Pattern::Checker, kPink, 1 / 1.81f}, 0, {0, 0, 45});
    // The kite's lowest corner is about 2.55 below its centre, so the tail starts clear of it at
    // -3.3. The sine moves the balls sideways by 0, 0.96, 0.52 and -0.69.
    for (int i = 0; i < 4; ++i) m.Sphere({std::sin(i * 1.3f), -3.3f - i * 1.1f, 0}, 0.35f, kFruit[i]);
    site.object.Add<FloatSwing>({.swingDirection = {1, 0.5f, 0}, .amplitude = 2, .frequency = 0.12f});
}

/// A slice that has been eaten down to the rind.
void Arch(Site& site) {
    constexpr float kRadius = 25;
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    const auto upright = m.At({}, {-90, 0, 0});
    m.Ring({}, Vec2(kRadius), 1, 3, kRind);
    m.Ring({}, Vec2(kRadius - 1.3f), 0.8f, 3, kPith);
    m.Ring({}, Vec2(kRadius - 3.4f), 2, 3, 0xFF6A7E);
    for (int i = 0; i < 11; ++i) {
        // Angles run from -75 to 75 in steps of 15, with 0 at the top of the arch once it stands
        // upright.
        const auto turned = m.At({}, {0, i * 15 - 75, 0});
        m.Ellipsoid({0, 1.4f, kRadius - 3.4f}, {0.45f, 0.3f, 0.8f}, kSeed);
    }
}

void Hamper(Site& site) {
    ModelBuilder& m = site.model;
    {
        // The enclosing block ends this scale of 3.6 before the big slices are placed; inside it,
        // the fruit ends up at 3.6 * 0.75 = 2.7 times its size.
        const auto grown = m.At({}, {}, 3.6f);
        Basket(m);
        const auto inside = m.At(kUp * 2.6f);
        for (const float x : kSides) {
            const auto beside = m.At({x * 1.9f, x > 0 ? -0.4f : 1, 0}, {0, x > 0 ? 0 : 50, x * -10}, 0.75f);
            x > 0 ? Pineapple(m) : Melon(m, 1.6f);
        }
    }
    for (const float x : kSides) {
        const auto beside = m.At({x * 13, 0, -10}, {0, x * 20, 0});
        StandingSlice(m, 6.5f, x * 20);
    }
    // A child with its own renderer, so that the cup can turn while the hamper stands still.
    SceneObject& cup = site.object.AddChild("Cup", {0, 14, -3}).SetLocalScale(5);
    cup.Add<ModelRenderer>(Cup());
    cup.Add<RotateAuto>({kUp, 25});
}

}  // namespace

// The drawing functions must keep the signatures that Theme expects, and the designated
// initialisers must follow the order in which it declares its fields.
Theme PicnicTheme() {
    return {
        .atmosphere = {.skyTop = 0x2F9CFF,
                       .skyMiddle = 0x8FDCFF,
                       .fog = 0xE6F9DC,
                       .fogStart = 45,
                       .fogEnd = 330,
                       .ambientAbove = 0xCCCCE0,
                       .ambientBelow = 0xD0B8B8},
        // A lake of fruit punch: liquid, so that nobody takes it for ground to stand on.
        .floor = {.style = PlaneStyle::Waves,
                  .deep = 0xE8456A,
                  .shallow = 0xFF7E98,
                  .highlight = 0xFFE2EA,
                  .distant = 0xFFA0B4,
                  .scale = 0.9f,
                  .speed = 0.5f},
        .palette = {std::begin(kFruit), std::end(kFruit)},
        .machine = 0x2E7A48,
        .steps = Outline::Round,
        .footing = Snack,
        .litter = Litter,
        .nearby = Nearby,
        .distant = Distant,
        .horizon = Horizon,
        .sky = Sky,
        .arch = Arch,
        .landmark = Hamper,
    };
}
