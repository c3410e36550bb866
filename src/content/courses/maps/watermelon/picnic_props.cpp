/*
 * Builds the fruit, tableware, plants and ants of the picnic out of simple primitives, added to
 * the caller's builder at its current origin. Layers that share a place differ slightly in size,
 * so that the inner one shows and faces do not fight over the same plane. Some props are made of
 * others, as the glass takes a citrus wheel for its garnish, so a change to one carries over.
 */
#include "content/courses/maps/watermelon/picnic_props.h"

#include "content/models/palette.h"

namespace Picnic {
namespace {

using namespace Models;

constexpr Color kStalk = 0x3FB84E;

}  // namespace

void Melon(ModelBuilder& m, float radius, Color skin, Color stripes) {
    m.Ellipsoid({}, Vec3(1, 1, 1.15f) * radius, skin);
    // Each thin disc stands a little proud of the skin, and shows as two stripes.
    for (int i = 0; i < 4; ++i) m.Ellipsoid({}, Vec3(0.62f, 1.015f, 1.155f) * radius, stripes, {0, 0, i * 45});
}

// The rind, pith and flesh get smaller in radius, 1, 0.9 and 0.83, but thicker, so each shows on
// both faces inside the one before it.
void MelonSlice(ModelBuilder& m, float radius, Color flesh) {
    const float thickness = radius * 0.3f;
    m.Slice(kUp * radius * -0.02f, radius, thickness, kRind, radius * 0.04f);
    m.Slice(kUp * radius * -0.01f, radius * 0.9f, thickness * 1.04f, kPith, radius * 0.02f);
    m.Slice({}, radius * 0.83f, thickness * 1.1f, flesh, radius * 0.02f);
    for (int i = 0; i < 5; ++i) {
        const auto turned = m.At({}, {0, 0, i * 30 - 60});
        // The seeds fan out from -60 to 60 degrees at two depths in turn. Each runs through the
        // slice: its half length of 0.21 radius passes the flesh's 0.165, so one ellipsoid shows
        // on both faces.
        m.Ellipsoid(kUp * radius * (i % 2 ? -0.42f : -0.58f), Vec3(0.045f, 0.08f, 0.21f) * radius, kSeed);
    }
}

// Each layer is 0.02 m thicker than the last and so stands 0.01 m proud on either face. The four
// bars cross in the middle and part the flesh into eight segments.
void CitrusWheel(ModelBuilder& m, float radius, float thickness, Color peel) {
    m.Cylinder({}, radius, thickness, peel, 0.16f);
    const auto flat = m.NoShadow();
    m.Cylinder({}, radius * 0.87f, thickness + 0.02f, kCream, 0);
    m.Cylinder({}, radius * 0.79f, thickness + 0.04f, Mix(peel, kWhite, 0.18f), 0);
    for (int i = 0; i < 4; ++i)
        m.Box({}, {radius * 0.06f, thickness + 0.06f, radius * 1.6f}, kCream, 0, {0, i * 45, 0});
}

void Strawberry(ModelBuilder& m) {
    m.Ellipsoid(kUp * 0.55f, {0.55f, 0.66f, 0.55f}, {0xF5304A, Pattern::Dots, 0xFFD98A, 4});
    m.Part(Primitive::Star, kUp * 1.16f, {1, 1, 0.26f}, kStalk, 0, {90, 0, 0});
}

void Apple(ModelBuilder& m, Color skin) {
    m.Ellipsoid(kUp * 0.95f, {1.1f, 1, 1.1f}, skin);
    m.Cylinder({0.05f, 2.05f, 0}, 0.08f, 0.5f, 0x8A5A34, 0, {0, 0, -12});
    m.Ellipsoid({0.5f, 2.15f, 0}, {0.42f, 0.1f, 0.24f}, kStalk, {-30, 0, 25});
}

void Pineapple(ModelBuilder& m) {
    m.Ellipsoid(kUp * 1.55f, {1.25f, 1.7f, 1.25f}, {0xFFC83C, Pattern::Waffle, 0xE0902A, 1.2f});
    for (int i = 0; i < 5; ++i) {
        // The first leaf stands upright and is the tallest; the other four lean out by 32 degrees,
        // a quarter turn apart. The cones are raised by half their length, so they tilt about
        // their base.
        const auto leaf = m.At(kUp * 2.9f, {i ? 32 : 0, i * 90 + 20, 0});
        m.Cone(kUp * (i ? 0.85f : 1.1f), 0.4f, i ? 1.7f : 2.2f, i ? kStalk : kPaleRind);
    }
}

void JuiceGlass(ModelBuilder& m, Color juice) {
    m.Cylinder(kUp * 1.5f, 1.1f, 3, {juice, Pattern::Dots, Mix(juice, kWhite, 0.55f), 1.3f}, 0.25f);
    m.Torus(kUp * 3.0f, 1.05f, 0.11f, kWhite);
    m.Cylinder({-0.45f, 3.5f, 0}, 0.12f, 2.2f, {kSky, Pattern::Cane, kWhite, 1.6f}, 0, {0, 0, 14});
    // The wheel lies flat by default and is turned upright to sit on the rim.
    const auto garnish = m.At({1, 3.1f, -0.2f}, {90, 0, 0});
    CitrusWheel(m, 0.75f, 0.2f, kLeaf);
}

void Bottle(ModelBuilder& m, Color drink) {
    m.Cylinder(kUp * 1.9f, 1.1f, 3.8f, drink, 0.5f);
    // The label's radius is 0.04 m larger than the bottle's, or it would be lost in the glass.
    m.Cylinder(kUp * 1.9f, 1.14f, 1.4f, {kWhite, Pattern::Dots, drink, 1.2f}, 0);
    m.Capsule(kUp * 4.4f, 0.45f, 3, drink);
    m.Cylinder(kUp * 5.8f, 0.52f, 0.4f, kGold);
}

void Plate(ModelBuilder& m, float radius, Color rim) {
    m.Cylinder(kUp * 0.1f, radius, 0.2f, kWhite, 0);
    m.Torus(kUp * 0.2f, radius, 0.2f, rim);
}

void Basket(ModelBuilder& m) {
    m.Box(kUp * 1.35f, {6, 2.7f, 4}, kWicker, 0.5f);
    m.Box(kUp * 2.6f, {6.3f, 0.7f, 4.3f}, {kSky, Pattern::Checker, kWhite, 2}, 0.25f);
    m.Ring(kUp * 2.7f, {2.7f, 3.3f}, 0.2f, 0.6f, kWicker.second, {90, 0, 0});
}

void Parasol(ModelBuilder& m, Color color) {
    m.Cylinder(kUp * 2.6f, 0.1f, 5.2f, kWhite, 0);
    m.Cone(kUp * 5.2f, 3, 1.4f, {color, Pattern::Swirl, kWhite, 0.01f});
    m.Sphere(kUp * 6.0f, 0.2f, color);
}

void Daisy(ModelBuilder& m, Color petals) {
    m.Cylinder(kUp * 2.0f, 0.11f, 4, kStalk, 0);
    m.Ellipsoid({0.55f, 1.7f, 0}, {0.7f, 0.26f, 0.1f}, kStalk, {0, 0, 35});
    const auto head = m.At({0, 4, -0.2f}, {18, 0, 0});
    // Each ellipsoid passes through the middle and makes two petals, eight in all. The gold centre
    // is thicker than they are, so it covers the crossing.
    for (int i = 0; i < 4; ++i) m.Ellipsoid({}, {0.3f, 1.25f, 0.08f}, petals, {0, 0, i * 45});
    m.Ellipsoid({}, {0.45f, 0.45f, 0.25f}, kGold);
}

void Ant(ModelBuilder& m, Color color) {
    // Mixed from the body colour, so the legs stay darker than the ant whatever colour is passed
    // in.
    const Color legs = Mix(color, kSeed, 0.5f);
    m.Ellipsoid({0, 0.5f, -0.42f}, {0.34f, 0.32f, 0.42f}, color);
    m.Sphere({0, 0.46f, 0.08f}, 0.21f, color);
    m.Sphere({0, 0.62f, 0.46f}, 0.3f, color);
    m.Mirror([&] {
        m.Sphere({0.15f, 0.72f, 0.66f}, 0.11f, kWhite);
        m.Sphere({0.17f, 0.72f, 0.74f}, 0.06f, kSeed);
        m.Cylinder({0.17f, 1.03f, 0.52f}, 0.025f, 0.4f, legs, 0, {15, 0, -20});
        // Three legs on this side, mirrored to six. The middle one, 0.62 m long and leaning by 42
        // degrees, just reaches the ground from its centre at 0.22 m.
        for (int i = -1; i <= 1; ++i) {
            m.Cylinder({0.3f, 0.22f, 0.06f + i * 0.22f}, 0.04f, 0.62f, legs, 0, {i * -25, 0, 42});
        }
    });
}

}  // namespace Picnic
