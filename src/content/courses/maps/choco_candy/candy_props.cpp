/*
 * Models sweets from simple shapes, with sizes fixed or scaled from a radius or height. The
 * functions only add shapes to the builder they are given, so a caller places a sweet by moving
 * the builder first. Larger sweets reuse smaller ones, as a lollipop does the swirl and an island
 * the foam. What m.At and m.NoShadow return is kept in a named local, so that it holds for the
 * rest of the block.
 */
#include "content/courses/maps/choco_candy/candy_props.h"

#include "content/courses/kit/footing_parts.h"
#include "content/models/palette.h"

namespace Candy {
namespace {

using namespace Models;

constexpr Color kCherry = 0xFF4F9A;
constexpr float kGoldenAngle = 137.5f;

void Sprinkle(ModelBuilder& m, Vec3 at, int i) {
    // Every fifth sprinkle is snow in place of the first candy colour: i = 5 gives snow, i = 7
    // gives kCandy[2].
    m.Box(at, {0.08f, 0.07f, 0.25f}, i % 5 ? kCandy[i % 5] : kSnow, 0.03f, {0, i * 67, 0});
}

}  // namespace

void Foam(ModelBuilder& m, Vec3 at, float radius) {
    const auto flat = m.NoShadow();
    m.Ring(at, Vec2(radius * 1.04f + 0.04f), std::min(radius * 0.11f, 0.24f), 0.18f, 0xC98A58);
    // The outer ripple stands off by half the radius, but by 1 m at most: a radius of 1 puts it at
    // 1.5, a radius of 4 at 5.
    m.Ring(at, Vec2(radius + std::min(radius * 0.5f, 1.0f)), std::min(radius * 0.15f, 0.24f), 0.06f, 0x9C5A32);
}

void Sprinkles(ModelBuilder& m, float radius, int count) {
    const auto flat = m.NoShadow();
    for (int i = 0; i < count; ++i) {
        // The square root spreads the sprinkles evenly by area instead of crowding the middle. Of
        // 16, the fourth lies at half the radius and the last on the rim.
        Sprinkle(m, OnCircle(i * kGoldenAngle + i * i, radius * std::sqrt((i + 1.0f) / count)), i);
    }
}

void Swirl(ModelBuilder& m, float radius, Color color, Color second) {
    m.Cylinder({}, radius, radius * 0.4f, {color, Pattern::Swirl, second, 1 / radius}, radius * 0.2f, {90, 0, 0});
}

void Lollipop(ModelBuilder& m, float height, float radius, Color color) {
    m.Cylinder(kUp * height / 2.0f, radius * 0.085f, height, kCream, 0);
    const auto head = m.At(kUp * height);
    Swirl(m, radius, color);
    for (const float x : kSides) {
        // The offsets scale with the radius, which keeps both cones just under the head. They turn
        // pink on a lemon head so that they still stand out.
        m.Cone(Vec3(x * 0.22f, -1.15f, -0.06f) * radius, radius * 0.16f, radius * 0.44f,
               color == Color(kLemon) ? kPink : kLemon, {0, 0, x * 90});
    }
}

void IceCream(ModelBuilder& m, Color lower, Color upper) {
    // Turned over, so that the point is down and the wide end, at 1 + 1.7 = 2.7, meets the first
    // ring of ice cream.
    m.Cone(kUp, 1, 3.4f, {kWafer.color, Pattern::Waffle, kWafer.second, 1.5f}, {180, 0, 0});
    m.Torus(kUp * 2.7f, 0.82f, 0.37f, lower);
    m.Sphere(kUp * 3.15f, 1.02f, lower);
    m.Torus(kUp * 3.9f, 0.6f, 0.27f, upper);
    m.Sphere(kUp * 4.25f, 0.8f, upper);
    m.Sphere(kUp * 5.2f, 0.25f, kCherry);
}

void Doughnut(ModelBuilder& m, Color icing, int sprinkles) {
    m.Torus({}, 1, 0.45f, kBiscuit);
    m.Ring(kUp * 0.13f, Vec2(0.99f), 0.445f, 0.77f, icing);
    for (int i = 0; i < sprinkles; ++i)
        Sprinkle(m, OnCircle(i * 360.0f / sprinkles, 0.87f + i % 3 * 0.13f) + kUp * 0.5f, i);
}

void CreamTop(ModelBuilder& m) {
    m.Torus(kUp * 0.12f, 0.42f, 0.19f, kWhite);
    m.Torus(kUp * 0.36f, 0.27f, 0.13f, kWhite);
    m.Sphere(kUp * 0.7f, 0.27f, kCherry);
}

void Cupcake(ModelBuilder& m, Color paper, Color icing) {
    m.Cylinder(kUp * 0.6f, 1.15f, 1.4f, {paper, Pattern::Stripes, kWhite, 1.6f});
    m.Torus(kUp * 1.5f, 0.95f, 0.45f, icing);
    m.Torus(kUp * 2.05f, 0.58f, 0.38f, icing);
    m.Sphere(kUp * 2.45f, 0.48f, icing);
    m.Sphere(kUp * 3.1f, 0.28f, kCherry);
}

void Cane(ModelBuilder& m, Color color) {
    constexpr float kStraight = 4;
    constexpr float kHook = 0.75f;
    m.Cylinder(kUp * kStraight / 2.0f, 0.26f, kStraight, {color, Pattern::Cane, kWhite, 1.1f}, 0);
    // The points run round a centre 0.75 to the side of the stick's top. Point 0 is that top
    // itself, and point 5, 210 degrees on, is past the far side and heading down again.
    const auto onHook = [](int i) { return Vec3(kHook, kStraight, 0) + Euler(0, 0, i * -42) * kRight * -kHook; };
    for (int i = 0; i < 5; ++i) m.Rod(onHook(i), onHook(i + 1), 0.26f, i % 2 ? kWhite : color);
}

void Island(ModelBuilder& m, float radius, Color color) {
    m.Ellipsoid({}, {radius, radius * 0.42f, radius}, {color, Pattern::Dots, Mix(color, kWhite, 0.6f), 0.8f});
    Foam(m, {}, radius * 0.95f);
}

void Jelly(ModelBuilder& m, float radius, float height, Color color) {
    // Keep this even: the flutes alternate in colour, and an odd count would put two pale ones
    // side by side where the circle closes.
    constexpr int kFlutes = 10;
    const Color pale = Mix(color, kWhite, 0.25f);
    m.Cylinder(kUp * height / 2.0f, radius * 0.84f, height, color, 0.25f);
    for (int i = 0; i < kFlutes; ++i) {
        // The middle at 0.4 and the half height of 0.6 bring each flute up to exactly the jelly's
        // height, with its lower end sunk below the origin.
        m.Ellipsoid(OnCircle(i * 360.0f / kFlutes, radius * 0.74f) + kUp * height * 0.4f,
                    {radius * 0.28f, height * 0.6f, radius * 0.28f}, i % 2 ? color : pale);
    }
    m.Cylinder(kUp * height, radius * 0.62f, 0.08f, {pale, Pattern::Chevrons, kWhite, 1.2f}, 0.03f);
}

}  // namespace Candy
