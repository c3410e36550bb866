/*
 * Dresses a course as a toy factory standing in a vat of paint. FactoryTheme returns a table of
 * colours and drawing functions: one draws the footings, the others the surroundings. Still parts
 * go into site.model, while moving parts get a bone on site.object, so that their motion leaves
 * the rest in place. The index picks the variant and often the paint, and site.random varies turn,
 * size or duration. A transform or shadow setting lasts as long as the local that holds it, so
 * locals that look unused must stay.
 */
#include "content/courses/maps/teamwork/factory_theme.h"

#include "content/courses/kit/footing_parts.h"
#include "content/courses/kit/nearby_only.h"
#include "content/courses/maps/teamwork/toys.h"
#include "content/models/items/pickups.h"
#include "content/models/props/props.h"
#include "content/models/rig.h"
#include "course/decor/add_rot_loop.h"
#include "course/decor/float_swing.h"
#include "course/decor/rotate_auto.h"

namespace {

using namespace Toys;
using Models::AddBone;
using Role = Footing::Role;

// Used for both the vat's shallow colour and the paint that runs from the tap in Nearby, so the
// two match.
constexpr Color kWetPaint = 0x8F6BEE;
constexpr Color kFoam = 0xCDB8FF;
constexpr Color kFur = 0xD99A5B;
constexpr Material kCaution{kBrass, Pattern::Stripes, kIron, 1.1f};

Material TreadPlate(Color color) { return {Mix(color, kWhite, 0.3f), Pattern::Waffle, Mix(color, kWhite, 0.6f), 1.1f}; }

// The tooth count grows with the radius, which keeps the spacing near 1.6 m at any size. A footing
// 4 m wide has radius 2 and 8 teeth, 45 degrees apart, the first at 22.5. The teeth start 0.07 m
// below the walking surface, so they add nothing to stand on at its level.
void Cog(ModelBuilder& m, const Footing& f, float thickness) {
    const float radius = f.size.x / 2;
    const int teeth = RoundToInt(radius * 4);
    FootingLayer(m, f, 0, thickness, 0, f.color, 0.14f);
    FootingLayer(m, f, 0.025f, 0.1f, 0.36f, TreadPlate(f.color), 0);
    for (int i = 0; i < teeth; ++i) {
        const float bearing = (i + 0.5f) * 360 / teeth;
        m.Box(OnCircle(bearing, radius) - kUp * (thickness / 2 + 0.03f), {0.75f, thickness - 0.08f, 0.6f}, f.color, 0,
              {0, bearing, 0});
    }
}

void Housing(ModelBuilder& m, const Footing& f) {
    FootingLayer(m, f, -0.4f, f.depth - 0.3f, 0.1f, {kTin, Pattern::Grid, 0xAEBADF, 0.7f}, 0);
    FootingLayer(m, f, -0.7f, 0.4f, 0.03f, kCaution, 0);
    if (f.drop > 0) FootingLayer(m, f, 0.1f - f.drop, 0.2f, -0.25f, kFoam, 0);
}

void Plate(ModelBuilder& m, const Footing& f, float thickness, const Material& top) {
    FootingLayer(m, f, 0, thickness, 0, f.color, 0.16f);
    FootingLayer(m, f, 0.025f, 0.1f, 0.22f, top, 0);
    // One bolt in each corner, 0.3 m in from both edges: at 1.7 m from the middle on a plate 4 m
    // wide.
    for (const float x : kSides) {
        for (const float z : kSides)
            m.Hexagon({x * (f.size.x / 2 - 0.3f), 0.03f, z * (f.size.y / 2 - 0.3f)}, 0.15f, 0.12f, kIron, 0);
    }
}

/// A child's building block, on a screw.
void ToyBlock(ModelBuilder& m, const Footing& f) {
    // Picked by footing index, so consecutive blocks differ. Flattened to 0.08 m, the sphere reads
    // as a plain dot.
    constexpr Primitive kFaces[] = {Primitive::Star, Primitive::Heart, Primitive::Sphere};
    FootingLayer(m, f, 0, f.depth, 0, f.color, 0.2f);
    FootingLayer(m, f, 0.02f, 0.1f, 0.24f, Models::kCream, 0);
    m.Part(kFaces[f.index % 3], kUp * 0.02f, {f.size.x * 0.55f, f.size.x * 0.55f, 0.08f}, f.color, 0, {90, 0, 0});
    FootingStem(m, f, 0, f.size.x * 0.16f, {kTin, Pattern::Cane, kIron, 2});
}

// Pads, decks and loose footings follow the outline, a cog for round and a plate otherwise, while
// steps and beams look the same for both. Pads and decks have a fixed 0.6 m top with the housing
// below it; a loose one is drawn at its full depth and gets neither housing nor stem.
void FactoryFooting(ModelBuilder& m, const Footing& f) {
    const bool round = f.outline == Outline::Round;
    switch (f.role) {
        case Role::Pad:
        case Role::Deck:
            round ? Cog(m, f, 0.6f) : Plate(m, f, 0.6f, TreadPlate(f.color));
            return Housing(m, f);
        case Role::Step:
            return ToyBlock(m, f);
        case Role::Beam:
            Plate(m, f, f.depth, {f.color, Pattern::Dots, kIron, 1.2f});
            // The stems stand 0.7 m in from the ends, so at 3.3 m either side of the middle of an
            // 8 m beam.
            for (const float end : kSides)
                FootingStem(m, f, end * (f.size.y / 2 - 0.7f), 0.24f, {kTin, Pattern::Cane, kIron, 2});
            return;
        case Role::Loose:
            return round ? Cog(m, f, f.depth) : Plate(m, f, f.depth, {f.color, Pattern::Chevrons, kWhite, 0.7f});
    }
}

// Five toys against six paints, so a toy comes back in another colour: index 0 is a teddy with
// paint 0, index 5 a teddy with paint 5. The same toy and paint meet again after 30.
void AnyToy(ModelBuilder& m, int index) {
    switch (index % 5) {
        case 0:
            return Teddy(m, kFur, Paint(index));
        case 1:
            return Rocket(m, Paint(index));
        case 2:
            return Locomotive(m, index);
        case 3:
            return TinRobot(m, Paint(index));
        default:
            return StackingRings(m, index);
    }
}

/// Upright, and turning.
void AddWheel(SceneObject& parent, Vec3 at, float radius, Color color, float direction) {
    // The gear lies flat by default and is tipped upright here. It has eight teeth, 45 degrees
    // apart, so a wheel with a negative direction starts 22.5 degrees, half a tooth, off its
    // partner. The bone has its own builder, so a caller's NoShadow does not reach it and is asked
    // for again.
    AddBone(parent, "Wheel", at, [&](ModelBuilder& m) {
        const auto unlit = m.NoShadow();
        const auto upright = m.At({}, {90, 0, direction > 0 ? 0 : 22.5f});
        Gear(m, radius, radius * 0.25f, color);
    }).Add<RotateAuto>({kForward, direction * 24});
}

// Stands on the origin. The tin top rises 0.07 m above the given height, and the striped band is
// wider than the block so that their faces do not coincide.
void Pedestal(ModelBuilder& m, float width, float height, Color color) {
    m.Box(kUp * height / 2.0f, {width, height, width}, color, 0.2f);
    m.Box(kUp * (height - 0.1f), {width + 0.1f, 0.3f, width + 0.1f}, kCaution, 0);
    m.Box(kUp * height, {width - 0.4f, 0.14f, width - 0.4f}, kTin, 0);
}

void Flotsam(Site& site) {
    // The shapes reach below the origin, so that they sit in the paint and not on it: the ball,
    // for one, goes 0.4 m under.
    SceneObject& toy = AddBone(AddNearbyOnly(site.object, 55), "Flotsam", {}, [&](ModelBuilder& m) {
        const auto turned = m.At({}, {0, site.random.Range(-70.0f, 70.0f), 0});
        if (site.index % 3 == 0) return Duck(m);
        if (site.index % 3 == 1) return m.Sphere(kUp * 0.3f, 0.7f, {site.color, Pattern::Swirl, kWhite, 0.2f});
        const auto afloat = m.At(kUp * -0.25f, {10, 0, 8});
        Parcel(m, 1.2f, site.color);
    });
    // The phase moves on with the index, so neighbours do not bob in step.
    toy.Add<FloatSwing>({.amplitude = 0.1f, .frequency = 0.4f, .phaseOffset = site.index * 0.7f});
}

void Nearby(Site& site) {
    constexpr float kHeight = 1.5f;
    ModelBuilder& m = site.model;
    if (site.index % 6 == 5) {
        // A tap that keeps the vat full.
        m.Cylinder({1.4f, 2.6f, 0}, 0.6f, 5.2f, {site.color, Pattern::Bands, kTin, 0.5f}, 0);
        m.Rod({1.4f, 5.2f, 0}, {-1, 5.2f, 0}, 0.7f, site.color);
        m.Cylinder({-1, 4.4f, 0}, 0.8f, 0.6f, kTin, 0);
        // The paint column ends at 4.2 m, 0.1 m inside the spout, whose lower edge is at 4.1 m, so
        // no gap shows.
        m.Cylinder({-1, 2.1f, 0}, 0.5f, 4.2f, {kWetPaint, Pattern::Cane, kFoam, 0.4f}, 0);
        m.Torus(-kRight, 0.9f, 0.35f, kFoam);
        return AddWheel(site.object, {1.4f, 3.4f, -0.8f}, 1, kBrass, 1);
    }
    Pedestal(m, 4.2f, kHeight, site.color);
    const auto top = m.At(kUp * kHeight, {0, site.random.Range(-25.0f, 25.0f), 0}, 1.15f);
    // Every sixth site is a tap, and this numbers the toys as if the taps were not there: index 4
    // gives toy 4, index 5 is the tap, and index 6 gives 0 + 5 = toy 5. With the plain index, the
    // toys would skip a number at each tap.
    AnyToy(m, site.index % 6 + site.index / 6 * 5);
}

void Crane(Site& site) {
    constexpr float kHeight = 15;
    const Material lattice{kBrass, Pattern::Waffle, kIron, 0.7f};
    site.model.Box(kUp * kHeight / 2.0f, {1.6f, kHeight, 1.6f}, lattice, 0);
    // The jib turns, so it is a bone at the top of the mast. The load hangs from it: the cable
    // ends 5 m down, and the parcel stands at -8.4 with its 3.2 m box reaching -5.2, where its bow
    // closes the gap.
    AddBone(site.object, "Jib", kUp * kHeight, [&](ModelBuilder& m) {
        const auto far = m.NoShadow();
        m.Box(kRight * 2.5f, {14, 1.3f, 1.3f}, lattice, 0);
        m.Box({}, Vec3(2.8f), site.color, 0);
        m.Box({8.5f, -2.5f, 0}, {0.16f, 5, 0.16f}, kIron, 0);
        const auto hook = m.At({8.5f, -8.4f, 0});
        Parcel(m, 3.2f, Paint(site.index + 1));
    }).Add<AddRotLoop>({.addRotation = {0, 150, 0}, .duration = site.random.Range(6.0f, 9.0f)});
}

void Distant(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    Pedestal(m, 10, 2.5f, site.color);
    if (site.index % 3 == 0) return Crane(site);
    if (site.index % 3 == 1) {
        m.Box(kUp * 6.5f, {8, 8, 4}, {kTin, Pattern::Grid, site.color, 0.4f}, 0);
        AddWheel(site.object, {-2.6f, 7, -2.6f}, 3.8f, Paint(site.index), 1);
        // The two wheels mesh. Their centres are about 6.9 m apart, less than the two radii of 3.8
        // m together, so the teeth overlap, yet a tip at 3.8 m just clears the other's disc of
        // 3.04 m. They must keep equal size and opposite directions.
        return AddWheel(site.object, {3.6f, 10, -2.6f}, 3.8f, Paint(site.index + 1), -1);
    }
    const auto top = m.At(kUp * 2.5f, {}, 3);
    // Indices 2, 5, 8, 11 and 14 come here and give toys 2, 0, 3, 1 and 4, so no toy is left out.
    AnyToy(m, site.index);
}

/// A hall with a saw-tooth roof and a chimney, 42 m wide.
void Hall(ModelBuilder& m, Color color) {
    m.Box(kUp * 8.0f, {42, 16, 22}, {color, Pattern::Bricks, Mix(color, kWhite, 0.4f), 0.22f}, 0);
    for (int i = -1; i <= 1; ++i) {
        // Turned by 90 degrees, each wedge is 14 m wide and 23 m deep. Three of them cover the 42
        // m front and overhang the 22 m walls by half a metre at front and back.
        m.Wedge({i * 14, 19.5f, 0}, {23, 7, 14}, kIron, 0, {0, 90, 0});
        m.Box({i * 14, 9.5f, -11}, {9, 7, 0.5f}, {0xFFF3B8, Pattern::Grid, kIron, 0.33f}, 0);
    }
    m.Cylinder({15, 20, 6}, 2.8f, 40, {kWhite, Pattern::Bands, color, 0.12f}, 0);
    // The puffs grow and drift faster as they rise: x is 15, 17 and 23 m, and the radius 3, 4 and
    // 5 m.
    for (int i = 0; i < 3; ++i) m.Sphere({15.0f + i * i * 2, 43.0f + i * 4, 6}, 3.0f + i, kWhite);
}

void Horizon(Site& site) {
    const auto far = site.model.NoShadow();
    Hall(site.model, site.color);
}

void Sky(Site& site) {
    ModelBuilder& m = site.model;
    if (site.index % 2) {
        const auto grown = m.At({}, {}, site.random.Range(2.8f, 4.2f));
        return Props::Cloud(m);
    }
    // An airship, off with a delivery.
    const auto far = m.NoShadow();
    m.Ellipsoid({}, {2.6f, 6, 2.6f}, {site.color, Pattern::Bands, kWhite, 0.3f}, {0, 0, 90});
    m.Box(kRight * 5.2f, {1.8f, 4.6f, 0.3f}, kIron, 0);
    // The parcel is 2 m high, so its box ends 0.2 m under the hull and the bow bridges the rest.
    const auto load = m.At(kUp * -4.8f);
    Parcel(m, 2, Paint(site.index + 1));
    site.object.Add<FloatSwing>(
        {.swingDirection = kRight, .amplitude = 5, .frequency = 0.04f, .phaseOffset = site.index * 3.0f});
}

void Gantry(Site& site) {
    constexpr float kReach = 18;
    constexpr float kHeight = 21;
    const Material lattice{site.color, Pattern::Waffle, kWhite, 0.5f};
    site.model.Box(kUp * kHeight, {2 * kReach, 2.2f, 2}, kCaution);
    // The side, -1 or 1, also serves as the direction, so wheels across from each other turn
    // opposite ways, as do the two on one leg. The legs leave 33.8 m between them.
    for (const float x : kSides) {
        site.model.Box({x * kReach, kHeight / 2, 0}, {2.2f, kHeight, 2.2f}, lattice);
        AddWheel(site.object, {x * kReach, kHeight, -1.6f}, 3.6f, kBrass, x);
        AddWheel(site.object, {x * kReach, 8, -1.6f}, 2.6f, Paint(site.index), -x);
    }
}

/// The factory's front, with its pride and joy before it.
void Showroom(Site& site) {
    ModelBuilder& m = site.model;
    {
        // The inner braces end this transform before the podium is drawn; without them everything
        // after would be moved back and shrunk too.
        const auto behind = m.At(kForward * 16.0f, {}, 0.9f);
        Hall(m, kPaints[0]);
    }
    m.Cylinder(kUp * 1.2f, 15, 2.4f, {kTin, Pattern::Icing, kPaints[2], 0.8f}, 0.4f);
    for (const float x : kSides) {
        AddWheel(site.object, {x * 8, 15, 5}, 4.4f, kBrass, x);
        const auto guard = m.At({x * 10, 2.4f, -3}, {0, x * 20, 0}, 2);
        x < 0 ? TinRobot(m, kPaints[3]) : Rocket(m, kPaints[5]);
    }
    m.Add(Models::Cup(), {0, 4.6f, -4.2f}, {}, 2.4f);
    // The podium's top is at 2.4 m, the height at which the guards and the teddy are set down.
    const auto seat = m.At(kUp * 2.4f, {}, 3.2f);
    Teddy(m, kFur, kPaints[0]);
}

}  // namespace

Theme FactoryTheme() {
    return {
        .atmosphere = {.skyTop = 0x5B9BFF, .skyMiddle = 0xBFD8FF, .fog = 0xFFE6C4, .fogStart = 36, .fogEnd = 310},
        .floor = {.style = PlaneStyle::Waves,
                  .deep = 0x6F4BD8,
                  .shallow = kWetPaint,
                  .highlight = kFoam,
                  .distant = 0xB295F2,
                  .scale = 0.8f,
                  .speed = 1.4f},
        .palette = {std::begin(kPaints), std::end(kPaints)},
        .trim = kTin,
        .machine = kIron,
        .footing = FactoryFooting,
        .litter = Flotsam,
        .nearby = Nearby,
        .distant = Distant,
        .horizon = Horizon,
        .sky = Sky,
        .arch = Gantry,
        .landmark = Showroom,
    };
}
