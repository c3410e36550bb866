/*
 * Gives the honey map its look: comb for the footings, flowers and hives for the scenery, and the
 * colours of sky and ground. HoneyTheme hands these functions over as values, to be called with a
 * footing or a site. A site brings its own model, random source, index and the height of the
 * course there, from which the scenery takes its size. Still parts go into the site's model, while
 * parts that move become child objects with renderers of their own.
 */
#include "content/courses/maps/honey/honey_theme.h"

#include "content/courses/kit/footing_parts.h"
#include "content/courses/maps/honey/honey_models.h"
#include "content/models/items/pickups.h"
#include "content/models/palette.h"
#include "content/models/props/props.h"
#include "course/decor/add_rot_loop.h"
#include "course/decor/float_swing.h"
#include "course/decor/rotate_auto.h"
#include "engine/graphics/model/model_renderer.h"

namespace {

using namespace Hive;
using Role = Footing::Role;

constexpr Color kCream = Models::kCream;
/// Dark, so that the footing stands out against the towers behind it.
constexpr Color kOldComb = 0xB9661F;
constexpr Color kStalk = 0x4DBE5A;
constexpr Color kPetals[] = {0xFF8AC2, 0xFFFFFF, 0xB592FF, 0x6CCBFF, 0xFFA9D4};
/// A hexagon this much wider at its corners covers the round collider.
constexpr float kCornerReach = 1.12f;

void Cell(ModelBuilder& m, const Footing& f, float top, float height, float inset, const Material& material,
          float bevel) {
    // Square footings keep the common box layer; the rest are drawn as hexagons.
    if (f.outline == Outline::Box) return FootingLayer(m, f, top, height, inset, material, bevel);
    // For a footing 2.8 wide the corners reach 1.4 * 1.12 = 1.57, and the middles of the sides
    // about 1.36, close to the collider's 1.4.
    m.Hexagon(kUp * (top - height / 2), (f.size.x / 2 - inset) * kCornerReach, height, material, bevel);
}

void Comb(ModelBuilder& m, const Footing& f) {
    const bool tower = f.role == Role::Pad || f.role == Role::Deck;
    // On a tower the cream is a cap 1.1 deep with old comb below it. Other footings are cream all
    // the way down.
    const float cap = tower ? 1.1f : f.depth;
    Cell(m, f, 0, cap, 0,
         tower ? Material(kCream, Pattern::Icing, kHoney, 0.9f) : Material(kCream, Pattern::Icing, f.color, 1.9f),
         0.18f);
    // On a small footing the inset of 0.28 a side would leave too little of this layer.
    if (f.size.x > 1.5f)
        Cell(m, f, 0.025f, 0.1f, 0.28f,
             {Mix(f.color, kWhite, 0.15f), Pattern::Hexagons, Mix(f.color, kWhite, 0.7f), 1.1f}, 0.03f);
    if (tower) {
        // Starts 0.1 inside the cap, so no seam shows, and ends 0.2 below the footing's depth.
        // With a depth of 20 it runs from -1 to -20.2.
        Cell(m, f, 0.1f - cap, f.depth - cap + 0.3f, 0.06f, {kOldComb, Pattern::Hexagons, kComb, 0.7f}, 0.1f);
    } else if (f.role == Role::Step) {
        m.Cone(kUp * -(f.depth + 0.3f), f.size.x * 0.3f, 0.8f, kHoney, {180, 0, 0});
        m.Ellipsoid(kUp * -(f.depth + 0.85f), {0.16f, 0.26f, 0.16f}, kHoney);
    }
}

/// Gives the place of its head.
Vec3 Stalk(ModelBuilder& m, float height, float radius) {
    m.Cylinder(kUp * height / 2.0f, radius, height, kStalk, 0);
    for (const float x : kSides) {
        const float leaf = radius * 7;
        m.Ellipsoid({x * leaf * 0.8f, height - leaf * (2.6f + x * 0.7f), 0}, Vec3(1, 0.08f, 0.45f) * leaf, 0x6BD862,
                    {-30, 0, x * 28});
    }
    // In front of the stem by more than its radius, so that the blossom is not run through by it.
    return {0, height, -radius * 1.5f};
}

void GiantFlower(Site& site, float height, float radius, bool sways) {
    const Vec3 at = Stalk(site.model, height, radius * 0.085f);
    const Color petals = site.random.Pick(kPetals);
    // Braces evaluate their parts from left to right, so the random draws come in a fixed order.
    // Another draw put in here changes what the later ones give.
    const Vec3 turn{site.random.Range(15.0f, 50.0f), site.random.Range(-30.0f, 30.0f), 0};
    SceneObject& head = site.object.AddChild("Blossom", at).SetLocalEuler(turn);
    head.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) { Blossom(m, radius, petals); }));
    // The blossom is an object of its own, so it can roll while the stem stands still.
    if (sways) head.Add<AddRotLoop>({.addRotation = {0, 0, 18}, .duration = site.random.Range(2.0f, 3.5f)});
}

void CirclingBee(Site& site, float height, float radius) {
    SceneObject& orbit =
        site.object.AddChild("Orbit", kUp * height).SetLocalEuler({0, site.random.Range(0.0f, 360.0f), 0});
    orbit.Add<RotateAuto>({kUp, 50});
    // On this side the turn about the upward axis carries the bee along its own +z, so it flies
    // head first. On the other side it would go backwards.
    SceneObject& bee = orbit.AddChild("Bee", kRight * -radius);
    bee.Add<ModelRenderer>(MakeModel([](ModelBuilder& m) { Bee(m, Models::kLemon); }));
    bee.Add<FloatSwing>({.amplitude = 0.3f, .frequency = 0.6f});
    AddWings(bee);
}

/// Three columns of comb, the tallest crowned by a hive.
void CombCluster(ModelBuilder& m, float height, float radius) {
    // Here y is no position but how much shorter the column is, in radii. The sideways distance is
    // the square root of 3, at which hexagons of radius 1 meet side to side.
    const Vec3 feet[] = {{0, 0, 0}, {1.5f, -1.2f, -0.87f}, {-1.5f, -2.1f, -0.87f}};
    for (const Vec3& foot : feet) {
        // With a height of 6 and a radius of 1.3 the columns are 6, 4.44 and 3.27 tall. With a
        // height of 2.5 the third would come out negative, so the shorter two stop at 1.2.
        const float tall = std::max(height + foot.y * radius, 1.2f);
        const Vec3 top = Flat(foot) * radius + kUp * tall;
        m.Hexagon(top - kUp * tall / 2.0f, radius * 0.96f, tall, {0xFFC857, Pattern::Hexagons, kWax, 1.1f / radius}, 0);
        m.Hexagon(top, radius, radius * 0.55f, {kWax, Pattern::Icing, kHoney, 1.6f / radius}, radius * 0.1f);
    }
    // Just under the upper face of the tallest cap, which lies at 0.275 of the radius, so that the
    // hive does not float.
    const auto top = m.At(kUp * (height + radius * 0.27f));
    Skep(m, radius * 0.7f);
}

void Litter(Site& site) {
    if (site.index % 3 == 0) return Props::Mushroom(site.model, site.random.Pick(kPetals));
    GiantFlower(site, site.random.Range(1.0f, 1.6f), 0.6f, false);
}

void Nearby(Site& site) {
    const float height = std::max(site.courseHeight + site.random.Range(-7.0f, 2.0f), 3.5f);
    if (site.index % 4 == 3) return CombCluster(site.model, height - 1, 1.3f);
    GiantFlower(site, height, site.random.Range(1.9f, 2.8f), true);
    // Index 3 has returned above as a cluster although it divides by 3, so the bees go to 0, 6, 9,
    // 12 and so on.
    if (site.index % 3 == 0) CirclingBee(site, height + 1.5f, 3);
}

void Distant(Site& site) {
    const auto far = site.model.NoShadow();
    // The second draw is a floor, so that the scenery beside the low start of the course still
    // stands 5 to 11 tall.
    const float height = std::max(site.courseHeight * site.random.Range(0.35f, 0.9f), site.random.Range(5.0f, 11.0f));
    if (site.index % 3 == 0) return CombCluster(site.model, height, 3.4f);
    if (site.index % 3 == 1) return GiantFlower(site, height, site.random.Range(4.0f, 6.0f), false);
    const auto grown = site.model.At({}, {}, site.random.Range(3.5f, 5.5f));
    Props::RoundTree(site.model, site.index % 2 ? 0x4FCF6A : 0x8BDD55);
}

void Hills(Site& site) {
    const auto far = site.model.NoShadow();
    const float radius = site.random.Range(34.0f, 48.0f);
    // Centred on the ground, so half of it is buried. It grows with the course: a radius of 40
    // beside a height of 30 gives a hill of 16 + 18 = 34.
    site.model.Ellipsoid({}, {radius, radius * 0.4f + site.courseHeight * 0.6f, radius},
                         site.index % 2 ? 0x4FC273 : 0x7BD45A);
}

void Clouds(Site& site) {
    // Some lie below the course, to show how high it has come.
    const float sunk = site.index % 3 == 0 ? 0 : std::min(site.courseHeight * 0.7f, 34.0f);
    // At a course height of 40 these clouds sink by 28; from about 49 upwards they stay at 34.
    const auto grown = site.model.At(kUp * -sunk, {}, site.random.Range(3.0f, 5.0f));
    Props::Cloud(site.model, kWhite, 0xFFEFD0);
}

void CombGate(Site& site) {
    constexpr float kRadius = 21;
    ModelBuilder& m = site.model;
    const auto far = m.NoShadow();
    const Vec3 middle = kUp * (site.courseHeight + 2);
    for (int i = 0; i < 6; ++i) {
        const Vec3 corner = middle + Euler(0, 0, i * 60) * kRight * kRadius;
        m.Rod(corner, middle + Euler(0, 0, i * 60 + 60) * kRight * kRadius, 1, kHoney);
        const auto there = m.At(corner - kForward * 1.2f);
        // There are six corners and five colours, so the last corner takes the first colour again.
        Blossom(m, 3.2f, kPetals[i % std::size(kPetals)]);
    }
    // Corners 0 and 3 lie straight out to the sides at the height of the middle, so the posts end
    // exactly there.
    for (const float x : kSides) m.Cylinder({x * kRadius, middle.y / 2, 0}, 0.7f, middle.y, kStalk, 0);
}

void QueensHive(Site& site) {
    ModelBuilder& m = site.model;
    const float top = site.courseHeight - 4;
    m.Hexagon(kUp * top / 2.0f, 13, top, {kComb, Pattern::Hexagons, kWax, 0.3f}, 0);
    m.Hexagon(kUp * top, 14, 3, {kWax, Pattern::Icing, kHoney, 0.35f}, 0.6f);
    // The cap is 3 thick and centred on top, so this is its upper face, 2.5 below the course. The
    // hive, the cup and the guards are all placed from here.
    const auto onTop = m.At({0, top + 1.5f, 3});
    Skep(m, 7.5f);
    m.Add(Models::Cup(), kUp * 16.4f, {}, 4);
    for (const float x : kSides) {
        const auto guard = m.At({x * 10.5f, 5, -4}, {0, 180 + x * 25, 0}, 3);
        Bee(m, Models::kLemon);
        // These wings are part of the still model. AddWings needs a scene object to hang them on,
        // and the guards have none.
        for (const float wing : kSides)
            m.Ellipsoid({wing * 0.55f, 0.65f, 0}, {0.52f, 0.05f, 0.3f}, 0xE4F6FF, {0, 0, wing * 35});
    }
}

}  // namespace

Theme HoneyTheme() {
    // The floor is not deadly, so a fall ends on the meadow and the player needs the way back that
    // the map offers early.
    return {
        .atmosphere = {.skyTop = 0x3FB0FF, .skyMiddle = 0xA5E4FF, .fog = 0xE9F7DC, .fogStart = 40, .fogEnd = 330},
        .floor = {.style = PlaneStyle::Patches,
                  .deep = 0x5CC65A,
                  .shallow = 0x86DB62,
                  .highlight = 0xFFF6B8,
                  .distant = 0x9BDE78,
                  .scale = 0.6f,
                  .speed = 0},
        .deadlyFloor = false,
        .tallestSupport = 200,
        .palette = {0xFFDD55, 0x63E6C0, 0xFF9CCB, 0x6CCBFF, 0xC0A2FF},
        .trim = 0xFFF6DC,
        .machine = kDark,
        .steps = Outline::Round,
        .footing = Comb,
        .litter = Litter,
        .nearby = Nearby,
        .distant = Distant,
        .horizon = Hills,
        .sky = Clouds,
        .arch = CombGate,
        .landmark = QueensHive,
    };
}
