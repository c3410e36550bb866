/*
 * Supplies the look of the obby course: toy-coloured footings and islands standing in lava.
 * ObbyTheme returns the settings together with the drawing functions, of which Block serves the
 * footings and the others the scenery. Scenery chooses its variant by the remainder of the site's
 * index and its sizes by the site's random generator. Most of it is drawn into the site's model,
 * while sails and balloons become children so that they can move by themselves. Island returns the
 * height of its top, and whatever stands on it is placed from that.
 */
#include "content/courses/maps/obby/obby_theme.h"

#include "content/courses/kit/footing_parts.h"
#include "content/models/items/pickups.h"
#include "content/models/palette.h"
#include "content/models/props/props.h"
#include "course/decor/float_swing.h"
#include "course/decor/rotate_auto.h"
#include "course/looks/random_color_materials.h"
#include "engine/graphics/model/model_renderer.h"

namespace {

using namespace Models;
using Role = Footing::Role;

constexpr Color kRock = 0x7A5596;
constexpr Color kStone = 0xE9E0F7;
constexpr Color kMortar = 0xC3B3E2;
constexpr Color kGrass = 0x74DE62;
constexpr Color kLava = 0xFF9433;
constexpr Color kEmber = 0xFFE27A;
constexpr Color kBlocks[] = {0xFF8AC2, 0xFFDD55, 0x7DE868, 0x45E0C8, 0x5CC0FF, 0xA98BFF};

Color Paler(Color color, float amount = 0.4f) { return Mix(color, kWhite, amount); }

/// The lava is hottest round whatever stands in it.
void Glow(ModelBuilder& m, Vec3 at, float radius) {
    const auto flat = m.NoShadow();
    // The narrower disc is the thicker one, so it shows above the wider, darker disc as a bright
    // inner ring.
    m.Cylinder(at, radius + 0.25f, 0.2f, Material::Glow(kEmber), 0);
    m.Cylinder(at, radius + 0.65f, 0.1f, Material::Glow(0xFFBE4A), 0);
}

void Stem(ModelBuilder& m, const Footing& f, float z, float radius) {
    // The glow depends on what FootingStem reports, so a footing without a stem leaves no ring on
    // the lava.
    if (FootingStem(m, f, z, radius, {f.color, Pattern::Cane, kWhite, 0.7f})) Glow(m, {0, -f.drop, z}, radius);
}

void Tower(ModelBuilder& m, const Footing& f) {
    FootingLayer(m, f, 0, 0.9f, 0, f.color, ModelBuilder::kPlatformBevel);
    FootingLayer(m, f, 0.025f, 0.1f, 0.38f, {Paler(f.color, 0.3f), Pattern::Checker, Paler(f.color, 0.62f), 0.9f},
                 0.03f);
    // Each layer begins a little above the end of the one before, so no gap shows: the cap ends at
    // -0.9, the trim runs from -0.86 to -1.12, and the bricks start at -1.05.
    FootingLayer(m, f, -0.86f, 0.26f, 0.05f, kWhite, 0.12f);
    FootingLayer(m, f, -1.05f, f.depth - 0.8f, 0.1f, {kStone, Pattern::Bricks, kMortar, 0.8f}, 0.2f);
    // Without a drop there is no lava below to light up.
    if (f.drop <= 0) return;
    if (f.outline == Outline::Round) return Glow(m, kUp * -f.drop, f.size.x / 2 - 0.1f);
    const auto flat = m.NoShadow();
    // Follows the footing's outline, which the round discs of Glow would not do for a rectangular
    // one.
    FootingLayer(m, f, 0.08f - f.drop, 0.3f, -0.22f, Material::Glow(kEmber), 0.14f);
}

void Block(ModelBuilder& m, const Footing& f) {
    switch (f.role) {
        // Pads share the tower with decks.
        case Role::Pad:

        case Role::Deck:
            Tower(m, f);
            break;
        case Role::Step:
            FootingLayer(m, f, 0, f.depth, 0, f.color, 0.24f);
            FootingLayer(m, f, 0.025f, 0.1f, 0.3f, {Paler(f.color, 0.35f), Pattern::Dots, Paler(f.color, 0.8f), 1.6f},
                         0.03f);
            // About a sixth of the width, but no thicker than 0.42 m: a step of 2 m gets 0.34 m.
            Stem(m, f, 0, std::min(f.size.x * 0.17f, 0.42f));
            break;
        case Role::Beam:
            FootingLayer(m, f, 0, f.depth, 0, {f.color, Pattern::Stripes, kWhite}, 0.16f);
            for (const float end : kSides) Stem(m, f, end * (f.size.y / 2 - 0.7f), 0.2f);
            break;
        case Role::Loose:
            // No stem and no glow here, so nothing ties a loose footing to the spot below it.
            FootingLayer(m, f, 0, f.depth, 0, f.color, 0.2f);
            FootingLayer(m, f, 0.025f, 0.1f, 0.28f,
                         {f.color, f.outline == Outline::Round ? Pattern::Swirl : Pattern::Chevrons,
                          Paler(f.color, 0.75f), f.outline == Outline::Round ? 0.4f : 0.9f},
                         0.03f);
            break;
    }
}

/// Gives the height of its grass.
float Island(ModelBuilder& m, float radius, float height) {
    // Sunk 0.6 m below the origin so that its foot is hidden, with its top at exactly the given
    // height. For a height of 1.2 it runs from -0.6 to 1.2.
    m.Cylinder(kUp * (height / 2 - 0.3f), radius, height + 0.6f, {kRock, Pattern::Icing, kGrass, 3.2f / (radius + 1)},
               std::min(radius * 0.22f, 0.8f));
    return height;
}

void ToyBlocks(ModelBuilder& m, RandomGenerator& random, int count, float size) {
    const int first = random.Range(0, 6);
    for (int i = 0; i < count; ++i) {
        // Consecutive colours from a random start, so blocks that touch differ.
        const Color color = kBlocks[(first + i) % std::size(kBlocks)];
        // Each block is shifted sideways by up to 0.12 of its size, little enough for the stack to
        // look as if it would stand.
        m.Box({random.Range(-0.12f, 0.12f) * size, (i + 0.5f) * size, 0}, Vec3(size),
              {color, i % 2 ? Pattern::Dots : Pattern::Stripes, Paler(color), 1.6f / size}, size * 0.14f,
              {0, random.Range(-25.0f, 25.0f), 0});
    }
}

void Windmill(Site& site, Vec3 foot, float scale) {
    // Applies to what is drawn into the site's model and not to child objects. That is why the
    // sails below work in foot and scale by hand: at a scale of 2.2 their hub is 6.38 m above the
    // foot and 2.64 m in front of it.
    const auto there = site.model.At(foot, {}, scale);
    site.model.Cylinder({0, 1.5f, 0}, 0.85f, 3, {kCream, Pattern::Bands, Paler(site.color), 0.7f}, 0.2f);
    site.model.Cone({0, 3.7f, 0}, 1.15f, 1.5f, site.color);
    SceneObject& sails = site.object.AddChild("Sails", foot + Vec3(0, 2.9f, -1.2f) * scale).SetLocalScale(scale);
    sails.Add<ModelRenderer>(MakeModel([](ModelBuilder& m) { Props::Blades(m, 1.9f, kWhite, kGold); }));
    sails.Add<RotateAuto>({kForward, 45});
}

void Balloons(Site& site, float ground) {
    for (int i = 0; i < 3; ++i) {
        // The three stand 0.9 m apart, with the middle one 0.7 m higher.
        SceneObject& balloon =
            site.object.AddChild("Balloon", {i * 0.9f - 0.9f, ground + 2.6f + i % 2 * 0.7f, i * 0.3f});
        // Drawn in white, as the colour is left to RandomColorMaterials.
        balloon.Add<ModelRenderer>(MakeModel([](ModelBuilder& m) { Props::Balloon(m, kWhite); }));
        balloon.Add<RandomColorMaterials>({.colors = {std::begin(kBlocks), std::end(kBlocks)}});
        balloon.Add<FloatSwing>({.amplitude = 0.18f, .frequency = 0.3f, .phaseOffset = site.random.Range(0.0f, 3.0f)});
    }
}

void Litter(Site& site) {
    ModelBuilder& m = site.model;
    const float size = site.random.Range(0.55f, 0.95f);
    m.Hexagon({}, size, size * 0.9f, kRock, 0.14f, {0, site.random.Range(0.0f, 60.0f), 0});
    if (site.index % 2) {
        // Tipped almost upside down, with a slight lean.
        m.Gem({0, size * 0.9f, 0}, size * 0.45f, size * 1.3f, site.color, {168, 0, 10});
    } else {
        m.Hexagon({size * 1.1f, 0, 0.3f}, size * 0.55f, size * 0.5f, Paler(kRock, 0.15f), 0.1f);
    }
}

void Nearby(Site& site) {
    ModelBuilder& m = site.model;
    const float radius = site.random.Range(2.1f, 3.0f);
    const float ground = Island(m, radius, site.random.Range(0.9f, 1.8f));
    Glow(m, {}, radius);
    {
        // The block around this ends the mushroom's placement before anything else is drawn.
        const auto edge = m.At({radius * 0.55f, ground, -radius * 0.4f}, {}, 0.7f);
        Props::Mushroom(m, site.color);
    }
    // Windmill and Balloons are given the ground's height themselves, so they have to come before
    // the placement that follows, or the parts drawn into the model would be raised twice.
    if (site.index % 5 == 1) return Windmill(site, {-0.4f, ground, 0.3f}, 1);
    if (site.index % 5 == 3) return Balloons(site, ground);
    const auto middle = m.At({-0.4f, ground, 0.3f});
    if (site.index % 5 == 2) return ToyBlocks(m, site.random, 3, 1.3f);
    const auto grown = m.At({}, {}, site.random.Range(1.0f, 1.3f));
    // Remainders 0 and 4 get here: the first grows a green tree, the second a pink one.
    Props::RoundTree(m, site.index % 5 ? Color(kPink) : Color(0x4FCF6A));
}

void Distant(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    const float radius = site.random.Range(5.0f, 8.0f);
    const float ground = Island(m, radius, site.random.Range(1.8f, 4.5f));
    // Handled before the placement on top of the island, because Windmill adds the height itself.
    if (site.index % 5 == 0) return Windmill(site, kUp * ground, 2.2f);
    const auto top = m.At(kUp * ground);
    if (site.index % 5 == 2) return ToyBlocks(m, site.random, site.random.Range(3, 5), 3);
    for (const float x : kSides) {
        // The second coordinate follows the side as well, so the two trees stand on a diagonal.
        const auto tree = m.At({x * radius * 0.42f, 0, x}, {}, site.random.Range(1.5f, 2.3f));
        if (site.index % 2) {
            Props::PineTree(m, x < 0 ? 0x35C48A : 0x5FD873);
        } else {
            Props::RoundTree(m, x < 0 ? site.color : Color(0x4FCF6A));
        }
    }
}

void Horizon(Site& site) {
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    const float radius = site.random.Range(26.0f, 38.0f);
    if (site.index % 3 != 1) {
        // Centred on the origin, so just the upper half shows as a hill.
        return m.Ellipsoid({}, {radius, radius * 0.5f, radius},
                           {kRock, Pattern::Icing, Paler(site.color, 0.1f), 0.06f});
    }
    m.Cone(kUp * radius * 0.5f, radius, radius * 1.1f, kRock);
    // A little wider than the mountain at the height where it starts, so it covers the peak. With
    // a radius of 30 the lava reaches from about 21 to 32 m, and the smoke sits above at about 35
    // m.
    m.Cone(kUp * radius * 0.89f, radius * 0.33f, radius * 0.37f, {kEmber, Pattern::Glow, kLava});
    const auto smoke = m.At({2, radius * 1.16f, 0}, {}, 4);
    Props::Cloud(m);
}

void Sky(Site& site) {
    if (site.index % 4 == 1) {
        Props::HotAirBalloon(site.model, site.color);
        // The phase follows the index, which keeps several balloons from rising together.
        site.object.Add<FloatSwing>({.amplitude = 1.2f, .frequency = 0.08f, .phaseOffset = site.index * 1.7f});
        return;
    }
    const auto grown = site.model.At({}, {}, site.random.Range(2.8f, 4.6f));
    Props::Cloud(site.model);
}

void Arch(Site& site) {
    constexpr float kRadius = 26;
    Props::Rainbow(site.model, kRadius);
    for (const float x : kSides) {
        // The clouds sit 22.6 m to either side, where they hide the feet of the rainbow.
        const auto foot = site.model.At({x * (kRadius - 3.4f), 1.4f, -1}, {}, 2.8f);
        Props::Cloud(site.model);
    }
}

void Castle(Site& site) {
    ModelBuilder& m = site.model;
    // The island is drawn while the argument is worked out and so keeps to the ground. The castle
    // after it is raised by the 3 m that Island returns.
    const auto grounds = m.At(kUp * Island(m, 15, 3));
    const Material wall{kWhite, Pattern::Bricks, kMortar, 0.4f};
    m.Box({0, 4, 2}, {16, 8, 8}, wall, 0.5f);
    m.Cylinder({0, 9, 3}, 4, 8, wall, 0.5f);
    m.Cylinder({0, 13, 3}, 4.6f, 1.2f, kGold, 0.4f);
    // Centred 1 m up and sunk into the front wall, so what shows is an arched doorway.
    m.Capsule({0, 1, -1.2f}, 2.2f, 9, kViolet);
    m.Add(Cup(), {0, 17.2f, 3}, {}, 5);
    for (int i = 0; i < 4; ++i) {
        const float height = i == 1 || i == 2 ? 9.5f : 7;
        // The extra 1.6 m widens the gap in the middle: the towers stand at -11.2, -4.8, 4.8 and
        // 11.2, with the two taller ones inside.
        const Vec3 foot{(i - 1.5f) * 6.4f + (i < 2 ? -1.6f : 1.6f), 0, -2};
        m.Cylinder(foot + kUp * height / 2.0f, 1.9f, height, {Paler(kBlocks[i + 1]), Pattern::Bands, kWhite, 0.4f},
                   0.3f);
        // The roof begins 0.2 m below the top of its tower, which closes the joint. Its colour is
        // three places on from the tower's, so the two differ.
        m.Cone(foot + kUp * (height + 2), 2.5f, 4.4f, kBlocks[(i + 4) % 6]);
    }
    const auto behind = m.At({0, 0, 12});
    Props::Rainbow(m, 30);
}

}  // namespace

Theme ObbyTheme() {
    // Fields that are not named here, such as the depth of the floor, keep the defaults of their
    // types.
    return {
        .atmosphere = {.fog = 0xFFE2D6},
        .floor = {.style = PlaneStyle::Cells,
                  .deep = 0xF96F2E,
                  .shallow = kLava,
                  .highlight = 0xFFD65E,
                  .distant = 0xFFB070,
                  .scale = 0.9f,
                  .speed = 0.5f},
        .palette = {std::begin(kBlocks), std::end(kBlocks)},
        .footing = Block,
        .litter = Litter,
        .nearby = Nearby,
        .distant = Distant,
        .horizon = Horizon,
        .sky = Sky,
        .arch = Arch,
        .landmark = Castle,
    };
}
