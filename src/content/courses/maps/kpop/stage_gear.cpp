/*
 * Draws the concert's props into a model builder out of simple shapes. Each function works
 * relative to the builder's current transform, so a caller places, turns or scales a whole prop by
 * opening a transform first. Nothing is kept between calls.
 */
#include "content/courses/maps/kpop/stage_gear.h"

namespace StageGear {
namespace {

// Lays a cylinder, which stands upright by default, along the z axis.
constexpr Vec3 kFacing{90, 0, 0};

}  // namespace

// The discs share a centre and get thicker as they get smaller, so each shows in front of the one
// around it.
void Woofer(ModelBuilder& m, float radius, Color rim) {
    m.Cylinder({}, radius, 0.1f, Material::Glow(rim), 0, kFacing);
    m.Cylinder({}, radius * 0.82f, 0.16f, kDark, 0, kFacing);
    m.Cylinder({}, radius * 0.3f, 0.26f, rim, 0, kFacing);
}

void Speaker(ModelBuilder& m, Color rim) {
    m.Box(kUp * 1.8f, {2.2f, 3.6f, 1.8f}, kCabinet, 0.2f);
    for (const Vec2& heightAndRadius : {Vec2(1.15f, 0.9f), Vec2(2.8f, 0.55f)}) {
        // Ends with each pass of the loop. Kept any longer, the second woofer's place would be
        // added to the first's.
        const auto front = m.At({0, heightAndRadius.x, -0.9f});
        Woofer(m, heightAndRadius.y, rim);
    }
}

void Note(ModelBuilder& m, bool pair, const Material& material) {
    for (int i = 0; i < (pair ? 2 : 1); ++i) {
        const Vec3 head{i * 1.1f - 0.6f, i * 0.2f - 0.75f, 0};
        m.Ellipsoid(head, {0.42f, 0.31f, 0.22f}, material, {0, 0, 20});
        m.Box(head + Vec3(0.31f, 0.85f, 0), {0.16f, 1.6f, 0.16f}, material, 0);
    }
    // The second head is 1.1 along and 0.2 up, a slope of about 10 degrees, which the beam
    // follows. Its centre at 0.26 is midway between the stems at -0.29 and 0.81.
    if (pair) return m.Box({0.26f, 0.9f, 0}, {1.28f, 0.36f, 0.18f}, material, 0, {0, 0, 10});
    m.Box({0.02f, 0.62f, 0}, {0.8f, 0.28f, 0.18f}, material, 0, {0, 0, -35});
}

void Microphone(ModelBuilder& m, Color color) {
    m.Cone(kUp * 0.3f, 1.1f, 0.6f, kChrome);
    m.Cylinder(kUp * 1.7f, 0.1f, 3, kChrome, 0);
    // Everything below is drawn in this tilted frame, which starts just above the pole's end at
    // 3.2.
    const auto tilted = m.At(kUp * 3.3f, {0, 0, 24});
    m.Capsule({}, 0.34f, 2.2f, color);
    m.Cylinder(kUp * 0.85f, 0.5f, 0.24f, Material::Glow(color), 0);
    m.Sphere(kUp * 1.5f, 0.78f, {kChrome, Pattern::Grid, kCabinet, 4});
}

void DrumKit(ModelBuilder& m, Color color) {
    m.Cylinder(kUp * 1.1f, 1.1f, 1.2f, color, 0.1f, kFacing);
    m.Cylinder(kUp * 1.1f, 0.94f, 1.26f, kWhite, 0, kFacing);
    m.Star({0, 1.1f, -0.5f}, 0.6f, Material::Glow(color));
    m.Mirror([&] {
        m.Cylinder({0.7f, 2.5f, 0}, 0.55f, 0.6f, {color, Pattern::Bands, kWhite, 1.7f}, 0, {-20, 0, 12});
        m.Cylinder({1.7f, 1.5f, 0.2f}, 0.05f, 3, kChrome, 0);
        m.Cone({1.7f, 3.1f, 0.2f}, 0.75f, 0.2f, 0xFFD23F, {-15, 0, 12});
    });
}

void Fan(ModelBuilder& m, Color light) {
    const Color lit = Mix(kCabinet, light, 0.4f);
    m.Cone(kUp * 0.5f, 0.42f, 1, lit);
    m.Sphere(kUp * 1.0f, 0.34f, lit);
    m.Box({0.48f, 1.35f, 0}, {0.14f, 0.9f, 0.14f}, Material::Glow(light), 0, {0, 0, -16});
}

void MirrorBall(ModelBuilder& m, float radius, Color glint) {
    // Dividing by the radius keeps the number of tiles around the ball the same at any size.
    m.Sphere({}, radius, {kWhite, Pattern::Checker, glint, 3.4f / radius});
}

void Searchlight(ModelBuilder& m, float length, Color color) {
    const auto light = m.NoShadow();
    m.Cylinder({}, 0.6f, 1.1f, kCabinet, 0);
    m.Cylinder(kUp * 0.55f, 0.5f, 0.1f, Material::Glow(color), 0);
    // Turned upside down, the cone has its tip on the lamp and widens upwards. A 48 m beam ends
    // 3.6 m in radius.
    m.Cone(kUp * length / 2.0f, length * 0.075f, length, Material::Glow(color.WithAlpha(0.2f)), {180, 0, 0});
}

}  // namespace StageGear
