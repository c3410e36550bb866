/*
 * Supplies the look of the canyon course through the Theme that CanyonTheme returns, with its
 * drawing functions passed uncalled. Ledge draws the footings by role, and the scenery functions
 * choose by a site's index and vary sizes with its random generator. Most scenery rests on Mesa,
 * whose returned height tells the caller where to put things on top. Layers and rocks overlap or
 * sink into each other on purpose, so that no gaps show.
 */
#include "content/courses/maps/worm/canyon_theme.h"

#include "content/courses/kit/footing_parts.h"
#include "content/courses/kit/nearby_only.h"
#include "content/models/items/pickups.h"
#include "content/models/palette.h"
#include "content/models/props/props.h"
#include "course/decor/float_swing.h"
#include "course/decor/rotate_auto.h"
#include "engine/graphics/model/model_renderer.h"

namespace {

using namespace Models;
using Role = Footing::Role;

constexpr Color kClay = 0xF09858;
constexpr Color kPaleClay = 0xFFC488;
constexpr Color kDarkClay = 0xD0704C;
constexpr Color kSand = 0xFFE3A8;
constexpr Color kTimber = 0xB87848;
constexpr Color kCactus = 0x3FC488;
constexpr Color kTurquoise = 0x45DCD0;

// A larger scale packs the bands closer; Mesa relies on this to suit the bands to the size of the
// rock.
Material Strata(float scale) { return {kClay, Pattern::Bands, kPaleClay, scale}; }

void Ripples(ModelBuilder& m, Vec3 at, float radius) {
    const auto there = m.At(at);
    Props::Ripples(m, radius, 0xE8A0B8, 0xB070B8);
}

/// A woven rug, in the palette's colour.
void Rug(ModelBuilder& m, const Footing& f, float inset) {
    // The white layer reaches 0.1 further out than the coloured one and shows as a border. The
    // small steps in height, 0.02 and 0.035, keep the two faces and the ground beneath from
    // flickering.
    FootingLayer(m, f, 0.02f, 0.1f, inset, kWhite, 0.03f);
    FootingLayer(m, f, 0.035f, 0.1f, inset + 0.1f, {f.color, Pattern::Chevrons, Mix(f.color, kWhite, 0.55f), 0.8f},
                 0.03f);
}

void Pillar(ModelBuilder& m, const Footing& f, float z, float radius, const Material& material) {
    // Ripples belong where a stem meets the quicksand, f.drop below the top, so they are drawn
    // only if FootingStem reports a stem.
    if (FootingStem(m, f, z, radius, material)) Ripples(m, {0, -f.drop, z}, radius);
}

// Loose pieces get no pillar, unlike steps and beams. There is no default, so a role without a
// case would draw nothing.
void Ledge(ModelBuilder& m, const Footing& f) {
    switch (f.role) {
        case Role::Pad:
        case Role::Deck:
            FootingLayer(m, f, 0, 1.2f, 0, {kDarkClay, Pattern::Icing, kSand}, ModelBuilder::kPlatformBevel);
            // Starts at -1 while the cap above reaches down to -1.2, so the two overlap by 0.2.
            // With a depth of 3 the rock ends at -3.2.
            FootingLayer(m, f, -1, f.depth - 0.8f, 0.12f, Strata(0.8f), 0.2f);
            Rug(m, f, 0.5f);
            // The ripples take a single radius, which suits a round outline only, and they need a
            // drop to lie at.
            if (f.drop > 0 && f.outline == Outline::Round) Ripples(m, kUp * -f.drop, f.size.x / 2);
            break;
        case Role::Step:
            FootingLayer(m, f, 0, f.depth, 0, {kDarkClay, Pattern::Icing, f.color, 1.3f}, 0.24f);
            FootingLayer(m, f, 0.025f, 0.1f, 0.32f, {f.color, Pattern::Dots, Mix(f.color, kWhite, 0.65f), 1.6f}, 0.03f);
            Pillar(m, f, 0, f.size.x * 0.26f, Strata(1.1f));
            break;
        case Role::Beam:
            FootingLayer(m, f, 0, f.depth, 0, {kSand, Pattern::Planks, kTimber}, 0.12f);
            // One post 0.7 in from each end: a beam 6 long has them at -2.3 and 2.3.
            for (const float end : kSides) Pillar(m, f, end * (f.size.y / 2 - 0.7f), 0.22f, kTimber);
            break;
        case Role::Loose:
            FootingLayer(m, f, 0, f.depth, 0, kTimber, 0.18f);
            Rug(m, f, 0.16f);
            break;
    }
}

void Cactus(ModelBuilder& m, Color flower) {
    m.Capsule({0, 1.4f, 0}, 0.42f, 3.2f, kCactus);
    for (const float x : kSides) {
        // The sign of x also sets the height, so the arms differ: elbows at 1.75 and 1.15, tips at
        // 2.5 and 1.9.
        const Vec3 elbow{x * 0.95f, 1.45f + x * 0.3f, 0};
        m.Rod({0, elbow.y - 0.1f, 0}, elbow, 0.25f, kCactus);
        m.Rod(elbow, elbow + kUp * 0.75f, 0.27f, kCactus);
    }
    m.Star({0, 3.05f, -0.1f}, 0.34f, flower, {35, 0, 0});
}

void Crystals(ModelBuilder& m, Color color) {
    for (int i = -1; i <= 1; ++i) {
        // The outer two lean away from the middle one by 24 degrees. i is 0 for the middle
        // crystal, which makes it the tall one at 1.8.
        const auto leaning = m.At({i * 0.3f, 0, 0}, {0, i * 40, i * -24});
        const float height = i ? 1.1f : 1.8f;
        // The centre is at 0.42 of the height rather than half, which sinks the foot a little into
        // the ground.
        m.Gem(kUp * height * 0.42f, height * 0.24f, height, {Mix(color, kWhite, 0.55f), Pattern::Glow, color},
              {180, 0, 0});
    }
}

/// A flat-topped rock; gives the height of its sand.
float Mesa(ModelBuilder& m, float radius, float height) {
    // Bigger rocks get a smaller scale and so wider bands: radius 2.5 and height 3 give 0.8,
    // radius 8 and height 16 give 0.2.
    const float bands = 3.2f / (radius + height * 0.5f);
    m.Cone(kUp * radius * 0.3f, radius * 1.25f, radius * 0.8f, kDarkClay);
    m.Cylinder(kUp * height / 2.0f, radius * 0.86f, height, Strata(bands), 0);
    m.Cylinder(kUp * (height - radius * 0.12f), radius * 0.95f, radius * 0.36f,
               {kDarkClay, Pattern::Icing, kSand, 2.6f / radius}, radius * 0.12f);
    // This is the top of the cap: its centre is 0.12 of the radius below height, and half its
    // thickness is 0.18. For radius 2.5 and height 3 that is 3.15. Change the cap and this sum
    // must change with it, or whatever stands on the rock will float or sink.
    return height + radius * 0.06f;
}

void Hoodoo(ModelBuilder& m, RandomGenerator& random) {
    float height = 0;
    for (const float radius : {1.1f, 0.8f, 0.55f, 1.25f}) {
        // The last radius, 1.25, is the flat capstone; the test against 1.2 gives it its thinner
        // shape here and its sand colour below.
        const float half = radius > 1.2f ? 0.45f : 0.75f;
        m.Ellipsoid({random.Range(-0.15f, 0.15f), height + half * 0.8f, 0}, {radius, half, radius},
                    radius > 1.2f ? kSand : Strata(1.2f));
        // Each stone is 2 * half tall but adds just 1.6 * half, so it sinks into the one below.
        // Three stones bring the height to 3.6, and the capstone's centre to 3.96.
        height += half * 1.6f;
    }
}

// Takes the ground height as a number because the wheel is a child object, which the model's
// transforms don't move. Legs, bar and wheel must use the same value to stay together.
void WindPump(Site& site, float ground) {
    for (const float x : kSides) site.model.Rod({x * 0.8f, ground, 0}, {x * 0.12f, ground + 4.2f, 0}, 0.11f, kTimber);
    site.model.Box({0, ground + 1.6f, 0}, {1.3f, 0.16f, 0.16f}, kTimber, 0.04f);
    SceneObject& wheel = AddNearbyOnly(site.object, 90).AddChild("Wheel", {0, ground + 4.2f, -0.3f});
    wheel.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) { Props::Blades(m, 1.4f, site.color); }));
    wheel.Add<RotateAuto>({kForward, 70});
}

void Tent(ModelBuilder& m, Color color) {
    m.Prism({0, 1, 0}, {2.8f, 2, 2.4f}, {color, Pattern::Stripes, kCream, 0.9f});
    // Sits 0.05 further forward than the tent and is equally deep, so its glowing face shows at
    // the front and its back stays inside.
    m.Prism({0, 0.6f, -0.05f}, {1.2f, 1.2f, 2.4f}, {0xFFF0A0, Pattern::Glow, kOrange});
}

void Litter(Site& site) {
    ModelBuilder& m = site.model;
    const float size = site.random.Range(0.6f, 1.0f);
    m.Ellipsoid({}, {size, size * 0.55f, size}, kClay);
    // The rock is 0.55 * size high, so starting at 0.4 * size roots the plant or crystals in it.
    const auto top = m.At(kUp * size * 0.4f, {}, size * 0.8f);
    if (site.index % 2) return Crystals(m, site.color);
    m.Sphere(kUp * 0.45f, 0.6f, {kCactus, Pattern::Dots, 0xD8FFE0, 4});
    m.Sphere(kUp * 1.1f, 0.2f, kPink);
}

void Nearby(Site& site) {
    ModelBuilder& m = site.model;
    const float radius = site.random.Range(2.1f, 2.7f);
    const float ground = Mesa(m, radius, site.random.Range(1.6f, 3.6f));
    Ripples(m, {}, radius * 1.1f);
    // Must come before the transform below: WindPump adds the ground height itself, and its legs
    // would otherwise be raised twice. The pump also goes without the random turn.
    if (site.index % 7 == 3) return WindPump(site, ground);
    const auto top = m.At(kUp * ground, {0, site.random.Range(-25.0f, 25.0f), 0});
    switch (site.index % 7) {
        case 1:
        case 4:
            return Hoodoo(m, site.random);
        case 5:
            return Tent(m, site.color);
        case 6: {
            const auto grown = m.At({}, {}, 1.8f);
            return Crystals(m, site.color);
        }
        default:
            return Cactus(m, site.index % 2 ? kLemon : kPink);
    }
}

/// The canyon's walls.
void Distant(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    const float radius = site.random.Range(7.0f, 9.5f);
    const float ground = Mesa(m, radius, site.random.Range(9.0f, 21.0f));
    {
        // A lower rock against the wall, on alternating sides by index. The block ends the offset,
        // so the cactus is placed from the main rock's centre again.
        const auto shoulder = m.At({site.index % 2 ? radius : -radius, 0, radius * 0.5f});
        Mesa(m, radius * 0.7f, ground * 0.55f);
    }
    const auto top = m.At(kUp * ground, {}, 1.7f);
    if (site.index % 3 == 0) Cactus(m, kPink);
}

void Horizon(Site& site) {
    const auto far = site.model.NoShadow();
    Mesa(site.model, site.random.Range(20.0f, 32.0f), site.random.Range(16.0f, 34.0f));
}

void Sky(Site& site) {
    if (site.index % 4 == 2) {
        Props::HotAirBalloon(site.model, site.color);
        // The phase depends on the index, so balloons don't bob in step.
        site.object.Add<FloatSwing>({.amplitude = 1, .frequency = 0.07f, .phaseOffset = site.index * 1.3f});
        return;
    }
    // Stretched sideways and flattened, which turns the common cloud into a streak.
    const auto streak = site.model.At(kUp * 8.0f, {}, Vec3(1.5f, 0.6f, 1) * site.random.Range(3.0f, 4.6f));
    Props::Cloud(site.model, 0xFFD8C8, 0xF08CB8);
}

void Arch(Site& site) {
    constexpr float kRadius = 23;
    site.model.Ring({}, {kRadius, kRadius}, 3, 7, {kClay, Pattern::Stripes, kPaleClay, 0.2f}, {90, 0, 0});
    for (const float x : kSides) {
        // The rocks stand at 23.5 on either side and are 6 in radius, enough to bury the feet of
        // the ring.
        const auto foot = site.model.At(kRight * x * (kRadius + 0.5f));
        Mesa(site.model, 6, 7);
    }
}

/// A stepped temple with the cup on top, before the setting sun.
void Temple(Site& site) {
    ModelBuilder& m = site.model;
    for (int i = 0; i < 4; ++i) {
        // Widths are 26, 20, 14 and 8. Each storey rises by 4 but is 4.2 tall, so it bites 0.2
        // into the next; the last ends at 16.1.
        const float width = 26.0f - i * 6;
        m.Box({0, 2 + i * 4, 0}, {width, 4.2f, width}, {kClay, Pattern::Icing, kSand, 0.4f}, 0.6f);
        m.Box({0, 1.6f + i * 4, 0}, {width + 0.2f, 0.7f, width + 0.2f}, {kTurquoise, Pattern::Stripes, kWhite, 0.6f},
              0.2f);
    }
    m.Add(Cup(), {0, 19.7f, 0}, {}, 5);
    // Held only from here on, so that the temple and the cup are drawn before shadows are turned
    // off for the sun's disc, 26 behind them.
    const auto far = m.NoShadow();
    m.Cylinder({0, 14, 26}, 24, 1, {0xFFF4B0, Pattern::Glow, 0xFFD070}, 0, {90, 0, 0});
}

}  // namespace

// The initialisers must stay in the order in which Theme declares its fields. The palette's first
// colour is also the temple's trim, through kTurquoise.
Theme CanyonTheme() {
    return {
        .atmosphere = {.skyTop = 0x5C48C8,
                       .skyMiddle = 0xF08CC0,
                       .fog = 0xFFC898,
                       .stars = 0.5f,
                       .fogStart = 30,
                       .fogEnd = 280,
                       .toSun = {-0.5f, 0.72f, -0.48f},
                       .sunlight = 0x48381C,
                       .ambientAbove = 0xCCC0E8},
        .floor = {.style = PlaneStyle::Waves,
                  .deep = 0x60388C,
                  .shallow = 0x8048A0,
                  .highlight = 0xE890B0,
                  .distant = 0xC874A8,
                  .speed = 0.4f},
        .floorDepth = 3.4f,
        .palette = {kTurquoise, 0xFFD84D, 0x6CC0FF, 0x9BE86A, 0xC0A0FF},
        .steps = Outline::Round,
        .footing = Ledge,
        .litter = Litter,
        .nearby = Nearby,
        .distant = Distant,
        .horizon = Horizon,
        .sky = Sky,
        .arch = Arch,
        .landmark = Temple,
    };
}
