/*
 * Builds the things of the snow village out of simple shapes, for the theme and the stages to
 * share. Each function adds to the builder it is given, in whatever frame that builder is in, so a
 * caller places a prop by setting the frame first. The sizes are fixed except where a radius or
 * size is passed in.
 */
#include "content/courses/maps/christmas/winter_props.h"

#include "content/courses/kit/footing_parts.h"
#include "content/models/palette.h"

namespace Winter {
namespace {

using namespace Models;

constexpr Color kBulbs[] = {0xFFE24A, 0xFF7FB0, 0x6CF0A0, 0x7AD8FF};

}  // namespace

// Wraps round the four colours, so callers can pass a plain loop index: 5 gives the second colour.
Material Bulb(int i) { return Material::Glow(kBulbs[i % std::size(kBulbs)]); }

float SnowBank(ModelBuilder& m, float radius) {
    constexpr float kHeight = 0.9f;
    m.Hexagon({}, radius * 1.22f, 0.4f, kIce, 0.1f, {0, radius * 100, 0});
    // Centred at 0.2 and 1.4 high, so the mound runs from -0.5 up to 0.9, the height that is
    // returned.
    m.Cylinder(kUp * 0.2f, radius, 2 * (kHeight - 0.2f), kWhite, 0.6f);
    return kHeight;
}

void Snowflake(ModelBuilder& m, float radius, Color color) {
    constexpr float kEye = 1.2f;
    const auto flat = m.NoShadow();
    for (int i = 0; i < 6; ++i) {
        const auto arm = m.At({}, {0, i * 60, 0});
        // Each arm runs from the eye out to the radius: at a radius of 3 it is 1.8 long with its
        // middle at 2.1. The radius has to be larger than kEye for the length to be positive.
        m.Box(kForward * (radius + kEye) / 2.0f, {radius * 0.07f, 0.04f, radius - kEye}, color, 0);
        for (const float x : kSides) {
            m.Box({x * radius * 0.08f, 0, radius * 0.82f}, {radius * 0.055f, 0.04f, radius * 0.24f}, color, 0,
                  {0, x * 45, 0});
        }
    }
}

void Fir(ModelBuilder& m) {
    m.Cylinder(kUp * 0.4f, 0.22f, 0.8f, kTimber, 0);
    // The cones are 1.7 high but only 0.9 apart, so each covers the tip of the one below. Only the
    // last one is iced.
    for (int tier = 0; tier < 3; ++tier) {
        m.Cone(kUp * (1.4f + tier * 0.9f), 1.35f - tier * 0.3f, 1.7f,
               tier == 2 ? Material(kFir, Pattern::Icing, kWhite, 0.55f) : Material(Mix(kFir, kMint, tier * 0.25f)));
    }
}

void DressedFir(ModelBuilder& m) {
    m.Cylinder(kUp * 0.4f, 0.22f, 0.8f, kTimber, 0);
    for (int tier = 0; tier < 3; ++tier) {
        const float radius = 1.4f - tier * 0.32f;
        const float hem = 0.55f + tier * 0.9f;
        m.Cone(kUp * (hem + 0.85f), radius, 1.7f, kFir);
        for (int i = 0; i < 5 - tier; ++i) {
            // The baubles, 5, 4 and 3 to a tier, are centred on 180 degrees. On the lowest tier
            // they sit at 116, 148, 180, 212 and 244.
            m.Sphere(OnCircle(100 + (i + 0.5f) * 160 / (5 - tier), radius * 0.85f) + kUp * (hem + 0.3f), 0.15f,
                     Bulb(i + tier));
        }
    }
    m.Star(kUp * 4.25f, 0.48f, Material::Glow(kLemon));
}

void Snowman(ModelBuilder& m, Color scarf) {
    m.Sphere(kUp * 0.75f, 0.88f, kWhite);
    m.Torus(kUp * 1.48f, 0.46f, 0.17f, scarf);
    m.Sphere(kUp * 1.92f, 0.6f, kWhite);
    m.Cone({0, 1.88f, 0.78f}, 0.12f, 0.5f, kOrange, {90, 0, 0});
    m.Cylinder(kUp * 2.4f, 0.55f, 0.08f, kPupil, 0);
    m.Cylinder(kUp * 2.65f, 0.36f, 0.5f, kPupil, 0);
    m.Sphere({0, 0.95f, 0.85f}, 0.09f, kPupil);
    // Written for one side; Mirror gives the other eye and arm.
    m.Mirror([&] {
        m.Sphere({0.22f, 2.08f, 0.52f}, 0.08f, kPupil);
        m.Cylinder({1.1f, 1.35f, 0}, 0.05f, 0.9f, kTimber, 0, {0, 0, -58});
    });
}

void Present(ModelBuilder& m, float size, Color paper, Color ribbon) {
    // Puts the cube's middle half its size up and scales by the size, so the numbers below are
    // shares of the cube.
    const auto middle = m.At(kUp * size / 2.0f, {}, size);
    m.Box({}, Vec3(1), paper, 0.08f);
    for (const float x : kSides) {
        // The yaw comes to 0 and 90, giving two crossing bands. At 1.03 they stand just proud of
        // the paper, so the faces do not coincide.
        m.Box({}, {0.2f, 1.03f, 1.03f}, ribbon, 0.06f, {0, 45 + x * 45, 0});
        m.Ellipsoid({x * 0.19f, 0.62f, 0}, {0.22f, 0.11f, 0.12f}, ribbon, {0, 0, x * 30});
    }
}

void Bauble(ModelBuilder& m, float radius, Color color) {
    m.Sphere({}, radius, color);
    m.Ring({}, Vec2(radius * 0.94f), radius * 0.08f, radius * 0.36f, kGold);
    m.Cylinder(kUp * radius, radius * 0.26f, radius * 0.4f, kGold, 0);
}

void Lantern(ModelBuilder& m) {
    m.Cylinder(kUp * 1.35f, 0.1f, 2.7f, {kBerry, Pattern::Cane, kWhite, 1.6f}, 0);
    m.Sphere(kUp * 2.95f, 0.36f, Material::Glow(kLamplight));
    m.Cone(kUp * 3.38f, 0.5f, 0.45f, kFir);
}

void Window(ModelBuilder& m, Vec3 at, float yaw) {
    const auto wall = m.At(at, {0, yaw, 0});
    const auto flat = m.NoShadow();
    m.Box({}, {0.95f, 0.95f, 0.1f}, kWhite, 0);
    // Deeper than the frame, so the pane shows on both faces and the same window serves either of
    // two opposite walls.
    m.Box({}, {0.74f, 0.74f, 0.14f}, Material::Glow(kLamplight), 0);
}

void Cottage(ModelBuilder& m, Color walls, Color roof) {
    const Material boards{walls, Pattern::Bands, Mix(walls, kWhite, 0.2f), 1.6f};
    m.Box(kUp * 1.15f, {3.2f, 2.3f, 3.2f}, boards, 0.08f);
    m.Prism(kUp * 3.0f, {3.3f, 1.5f, 3.2f}, walls, 0);
    for (const float x : kSides) {
        // The tilt of 42 degrees follows the gable, 1.5 high over a half width of 1.65.
        m.Box({x * 0.98f, 3.08f, 0}, {2.85f, 0.45f, 3.8f}, {roof, Pattern::Icing, kWhite, 2.2f}, 0.14f,
              {0, 0, x * -42});
        Window(m, {x * 1.6f, 1.3f, 0}, 90);
    }
    m.Box({0.95f, 3.75f, 0.6f}, {0.6f, 1.4f, 0.6f}, {0xD8695A, Pattern::Icing, kWhite, 2}, 0.08f);
    m.Box({-0.7f, 0.8f, -1.6f}, {0.9f, 1.6f, 0.14f}, roof, 0.06f);
    Window(m, {0.7f, 1.3f, -1.6f}, 0);
    m.Cylinder({0, 2.8f, -1.6f}, 0.3f, 0.1f, Material::Glow(kLamplight), 0, {90, 0, 0});
}

}  // namespace Winter
