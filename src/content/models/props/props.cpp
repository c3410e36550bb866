/*
 * Sculpts reusable scenery such as clouds, trees, flags and balloons into a builder that the
 * caller supplies. Each function works around its own origin, so the caller sets the position,
 * turn and scale beforehand through the builder's transform. Colours are mostly parameters, which
 * lets one shape serve differently coloured scenes.
 */
#include "content/models/props/props.h"

#include "content/models/palette.h"

namespace Props {
namespace {
constexpr Color kBark = 0xB9794A;
}

void Cloud(ModelBuilder& m, Color top, Color underside) {
    // Held in a named variable so that shadows stay off until the function returns.
    const auto soft = m.NoShadow();
    const Material puff{top, Pattern::Glow, underside};
    m.Ellipsoid({0, 0.25f, 0}, {1.1f, 0.95f, 1}, puff);
    m.Ellipsoid({-1.3f, -0.08f, -0.1f}, {1.1f, 0.58f, 0.7f}, puff);
    m.Ellipsoid({1.15f, 0, -0.1f}, {0.9f, 0.7f, 0.7f}, puff);
    m.Ellipsoid({1.95f, -0.22f, 0}, {0.65f, 0.4f, 0.5f}, puff);
}

void Rainbow(ModelBuilder& m, float radius) {
    const auto soft = m.NoShadow();
    // Everything scales with the radius: for 10 the band is 0.26, and successive colours, from the
    // outside in, lie at 10, 9.48 and 8.96.
    const float band = radius * 0.026f;
    for (const Color color : Models::kRainbow) {
        m.Ring({}, Vec2(radius), band * 1.1f, band * 2, Material::Glow(color), {90, 0, 0});
        radius -= band * 2;
    }
}

void FlagPole(ModelBuilder& m) {
    m.Cylinder({0, 0.1f, 0}, 0.4f, 0.24f, kWhite);
    m.Cylinder({0, 1.6f, 0}, 0.08f, 3.2f, kWhite, 0);
    m.Sphere({0, 3.3f, 0}, 0.2f, Models::kGold);
}

// Uses the pole's coordinates, so both fit when drawn under one transform: the cloth starts at x =
// 0.04, inside the pole's radius of 0.08.
void FlagCloth(ModelBuilder& m, Color color) {
    m.Box({0.72f, 2.6f, 0}, {1.36f, 0.96f, 0.1f}, color, 0.05f);
    // The star is 0.3 deep against the cloth's 0.1, so it shows on both sides.
    m.Part(Primitive::Star, {0.72f, 2.6f, 0}, {0.7f, 0.7f, 0.3f}, Material::Glow(kWhite));
}

void Ladder(ModelBuilder& m, float height, Color rails, Color rungs) {
    for (const float x : kSides) m.Capsule({x * 0.62f, height / 2 + 0.2f, 0}, 0.12f, height + 0.6f, rails);
    // Rungs are spaced from the top down and stop above 0.2: a height of 2 gives 1.9, 1.35, 0.8
    // and 0.25. A ladder lower than 0.3 gets none.
    for (float y = height - 0.1f; y > 0.2f; y -= 0.55f) m.Cylinder({0, y, 0}, 0.08f, 1.2f, rungs, 0, {0, 0, 90});
}

void RoundTree(ModelBuilder& m, Color leaves) {
    m.Cylinder({0, 0.9f, 0}, 0.22f, 1.8f, kBark, 0);
    m.Sphere({0, 2.5f, 0}, 1.1f, leaves);
    m.Sphere({-0.8f, 2, -0.2f}, 0.7f, Mix(leaves, kWhite, 0.2f));
    m.Sphere({0.8f, 2.1f, -0.1f}, 0.75f, Mix(leaves, kWhite, 0.1f));
}

void PineTree(ModelBuilder& m, const Material& needles) {
    m.Cylinder({0, 0.4f, 0}, 0.22f, 0.8f, kBark, 0);
    // Tiers rise by 0.85 but are 1.6 tall, so each overlaps the one below and no trunk shows
    // between them.
    for (int tier = 0; tier < 3; ++tier) m.Cone({0, 1.5f + tier * 0.85f, 0}, 1.3f - tier * 0.3f, 1.6f, needles);
}

void Mushroom(ModelBuilder& m, Color cap) {
    m.Cylinder({0, 0.45f, 0}, 0.28f, 0.9f, Models::kCream);
    m.Ellipsoid({0, 1.05f, 0}, {0.85f, 0.48f, 0.85f}, {cap, Pattern::Dots, kWhite, 2});
}

// The origin is the middle of the balloon, not the ground; the string hangs down to -2.75.
void Balloon(ModelBuilder& m, Color color) {
    m.Ellipsoid({}, {0.65f, 0.78f, 0.65f}, color);
    m.Cone({0, -0.82f, 0}, 0.13f, 0.2f, color);
    m.Cylinder({0, -1.8f, 0}, 0.02f, 1.9f, color, 0);
}

void HotAirBalloon(ModelBuilder& m, Color color) {
    const auto high = m.NoShadow();
    m.Ellipsoid({}, {3, 3.2f, 3}, {color, Pattern::Bands, kWhite, 0.45f});
    m.Cone({0, -3.3f, 0}, 2.1f, 2.4f, color, {180, 0, 0});
    m.Box({0, -5, 0}, {1.3f, 1, 1.3f}, kBark);
}

void QuestionMark(ModelBuilder& m, Color color) {
    constexpr int kLinks = 6;
    const auto onHook = [](int i) {
        // Runs clockwise from the left end over the top to the bottom: link 0 starts at about
        // (-0.29, 0.42) and point 6 is at about (0.05, 0.05), where the straight stem takes over.
        const float angle = 2.9f - i * 0.72f;
        return Vec3(std::cos(angle), std::sin(angle) + 1.17f, 0) * 0.3f;
    };
    for (int i = 0; i < kLinks; ++i) m.Rod(onHook(i), onHook(i + 1), 0.11f, color);
    m.Rod(onHook(kLinks), {0.03f, -0.1f, 0}, 0.11f, color);
    m.Sphere({0.03f, -0.4f, 0}, 0.125f, color);
}

void Ripples(ModelBuilder& m, float radius, const Material& inner, const Material& outer) {
    const auto flat = m.NoShadow();
    m.Ring({}, Vec2(radius + 0.08f), 0.2f, 0.2f, inner);
    m.Ring({}, Vec2(radius + 0.7f), 0.08f, 0.06f, outer);
}

void Blades(ModelBuilder& m, float radius, Color color, Color hub) {
    m.Sphere({}, radius * 0.17f, hub);
    for (int blade = 0; blade < 4; ++blade) {
        const auto turned = m.At({}, {0, 0, blade * 90});
        // The blade spans 0.55 - 0.45 = 0.1 to 0.55 + 0.45 = 1 times the radius, so it starts
        // inside the hub and its tip lies exactly at the given radius.
        m.Ellipsoid({0, radius * 0.55f, 0}, Vec3(0.22f, 0.45f, 0.04f) * radius, color, {0, 22, 0});
    }
}

}  // namespace Props
