/*
 * Builds the shapes of a floating-island climb out of primitives, in a ModelBuilder that the
 * caller passes in. A tier number picks a Climate from one table, and that climate tints the
 * island, the plants and the vines. The functions keep no state of their own, so what varies
 * between two calls comes from the arguments or from the caller's RandomGenerator. Offsets and
 * scales are held in named locals, since they apply to what is drawn while those locals live.
 */
#include "content/courses/maps/evolution/spire_models.h"

#include <algorithm>

#include "content/models/palette.h"
#include "content/models/props/props.h"

namespace Spire {

namespace {

using namespace Models;

constexpr Color kStalk = 0x4CC45A;
constexpr Color kStalkLight = 0x8FE868;

constexpr Climate kClimates[] = {
    {0x62D455, 0x93EA6E, 0xD99A62, 0x45C463, kPink},    // Meadow.
    {0xFF8FC4, 0xFFC2DF, 0xC78A7A, 0xFFB0D6, kSnow},    // Blossom.
    {0xFFA53A, 0xFFD060, 0xB8764E, 0xFF8A3C, kLemon},   // Autumn.
    {0xA583FF, 0xCDB6FF, 0x6F5AB0, 0x6FE8E0, kMint},    // Crystal.
    {0xA8D4F8, 0xDCEEFC, 0x6F9CDC, 0x3FB8A0, kSky},     // Snow.
    {0xFFB828, 0xFFDC70, 0xF6E8FF, 0xFFE060, kViolet},  // Gold.
};

void Crystals(ModelBuilder& m, const Climate& climate) {
    m.Gem({0, 1.4f, 0}, 0.7f, 3, climate.foliage, {180, 0, 0});
    m.Gem({0.75f, 0.8f, 0.1f}, 0.45f, 1.8f, kPink, {180, 0, -22});
    m.Gem({-0.6f, 0.6f, -0.3f}, 0.4f, 1.4f, kSky, {180, 0, 26});
}

void StarPillar(ModelBuilder& m) {
    m.Cylinder({0, 0.15f, 0}, 0.6f, 0.3f, kGold);
    m.Cylinder({0, 1.3f, 0}, 0.36f, 2.4f, {kSnow, Pattern::Cane, kLemon});
    m.Star({0, 3.1f, 0}, 0.7f, Material::Glow(kLemon));
}

}  // namespace

// Out-of-range tiers fall back to the nearest row: -1 gives the first climate and 7 the last. The
// explicit int matters, because std::size is unsigned.
const Climate& ClimateOf(int tier) { return kClimates[std::clamp<int>(tier, 0, std::size(kClimates) - 1)]; }

void SculptIsland(ModelBuilder& m, float radius, const Climate& climate) {
    float shade = 0;
    for (const Stratum& layer : kStrata) {
        const Color rock = Mix(climate.rock, kPlum, shade);
        const Material material = layer.top == 0 ? Material(rock, Pattern::Icing, climate.turf, 3.2f / radius) : rock;
        const float bevel = layer.top == 0 ? ModelBuilder::kPlatformBevel : radius * 0.12f;
        // Each layer starts inside the one above, so no gap shows. At radius 5 the first spans 0
        // to -1.5 and the second starts at -1.2. The last ends at one radius below the origin.
        m.Cylinder(kUp * -radius * (layer.top + layer.thickness / 2), radius * layer.radius, radius * layer.thickness,
                   material, bevel);
        // Deeper layers mix in more plum: 0, 0.12, 0.24, then 0.36.
        shade += 0.12f;
    }
    const auto flat = m.NoShadow();
    // Its upper face lies at +0.025, just above the top layer's 0, so the two never share a plane.
    m.Cylinder(kUp * -0.025f, radius * 0.86f, 0.1f,
               {Mix(climate.turf, climate.lawn, 0.6f), Pattern::Checker, climate.lawn, 0.7f}, 0.03f);
}

void SculptPlant(ModelBuilder& m, int tier, RandomGenerator& random) {
    const Climate& climate = ClimateOf(tier);
    // Drawn before the tier is looked at, so a plant of any tier takes the same two numbers from
    // the shared generator.
    const auto varied = m.At({}, {0, random.Range(-40.0f, 40.0f), 0}, random.Range(0.85f, 1.15f));
    if (tier == 3) return Crystals(m, climate);
    if (tier == 4) return Props::PineTree(m, {climate.foliage, Pattern::Icing, kSnow, 1.2f});
    if (tier == 5) return StarPillar(m);
    Props::RoundTree(m, climate.foliage);
}

void SculptFlower(ModelBuilder& m, Vec3 foot, Color petals, float size) {
    const auto there = m.At(foot, {}, size);
    const auto small = m.NoShadow();
    m.Cylinder({0, 0.2f, 0}, 0.03f, 0.4f, kStalk, 0);
    m.Star({0, 0.46f, 0}, 0.24f, petals, {40, 0, 0});
    m.Sphere({0, 0.51f, -0.06f}, 0.08f, kLemon);
}

void SculptVine(ModelBuilder& m, float length, const Climate& climate) {
    constexpr float kLeafSpacing = 1.5f;
    const auto thin = m.NoShadow();
    m.Cylinder(kUp * -length / 2.0f, 0.11f, length, {kStalk, Pattern::Cane, kStalkLight}, 0);
    float side = 1;
    // Leaves are laid from the tip upwards, on alternating sides. A vine of length 5 gets them at
    // depths 4.4, 2.9 and 1.4; one of 0.6 or less gets none.
    for (float depth = length - 0.6f; depth > 0; depth -= kLeafSpacing, side = -side) {
        const auto leaf = m.At(kUp * -depth, {0, depth * 50, 0});
        m.Ellipsoid({side * 0.42f, 0, 0}, {0.42f, 0.07f, 0.26f}, side > 0 ? kStalkLight : climate.turf,
                    {0, 0, side * 25});
    }
    m.Star(kUp * -(length + 0.3f), 0.5f, Material::Glow(kLemon));
}

void SculptBeanstalk(ModelBuilder& m, float from, float to, float radius) {
    constexpr float kStep = 1.5f;
    constexpr float kTwistPerMetre = 22;
    m.Cylinder(kUp * (from + to) / 2.0f, radius * 0.8f, to - from, {kStalk, Pattern::Cane, 0x3BB057, 0.12f}, 0);
    // The angle depends on the absolute height and not on the distance from the lower end, so
    // parts built separately meet in one unbroken coil. Each rod turns by 1.5 * 22 = 33 degrees.
    const auto coil = [radius](float height) {
        return Euler(0, height * kTwistPerMetre, 0) * kForward * radius * 0.8f + kUp * height;
    };
    for (float height = from; height < to; height += kStep)
        m.Rod(coil(height), coil(height + kStep), radius * 0.3f, kStalkLight);

    // Successive leaves turn by the golden angle, so that none shades the one below.
    for (float height = from + 3; height < to; height += 4) {
        const auto leaf = m.At(kUp * height, {-20, height / 4 * 137.5f, 0});
        m.Ellipsoid({0, 0, radius + 1.9f}, {1.5f, 0.22f, 2.5f}, {0x5FD662, Pattern::Chevrons, kStalkLight, 0.5f});
        m.Sphere({0.9f, -0.7f, radius}, 0.55f, kCandy[FloorToInt(height / 4) % std::size(kCandy)]);
    }
}

}  // namespace Spire
