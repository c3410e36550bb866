/*
 * Builds the sea creatures from primitives on a ModelBuilder and starts streams of bubbles. The
 * creature functions keep no state and only append to the builder they are given, so a caller
 * places, mirrors or scales a creature by opening a transform with m.At before the call. Bubbles
 * works differently: it adds a child with a particle effect to a live scene object and returns
 * that effect.
 */
#include "content/courses/maps/squid/sea_models.h"

#include "content/models/palette.h"
#include "engine/graphics/effects/particle_effect.h"

namespace Sea {

void Fish(ModelBuilder& m, Color color) {
    m.Ellipsoid({}, {0.17f, 0.46f, 0.3f}, {color, Pattern::Bands, kWhite, 2.4f}, {90, 0, 0});
    m.Part(Primitive::Cone, kForward * -0.52f, {0.1f, 0.42f, 0.55f}, color, 0, {90, 0, 0});
    m.Ellipsoid({0, 0.07f, 0.26f}, {0.16f, 0.06f, 0.06f}, Models::kPupil);
}

void Jellyfish(ModelBuilder& m, float radius, Color color) {
    // What follows is in units of the radius. At a radius of 1.6 the bell is centred 0.8 below the
    // origin with a half-height of 0.8, so it spans 0 to -1.6.
    const auto sized = m.At({}, {}, radius);
    const Color pale = Mix(color, kWhite, 0.6f);
    m.Ellipsoid(kUp * -0.5f, {1, 0.5f, 1}, {color, Pattern::Dots, pale, 2.2f});
    m.Torus(kUp * -0.72f, 0.85f, 0.15f, pale);
    for (int i = 0; i < 5; ++i) {
        const Vec3 out = Euler(0, i * 72, 0) * kForward;
        m.Cone(out * 0.5f - kUp * 1.5f, 0.12f, 1.5f, pale, {172, i * 72, 0});
    }
}

void Coral(ModelBuilder& m, Color color) {
    m.Rod({}, {0, 2.3f, 0}, 0.26f, color);
    for (const float x : kSides) {
        const Vec3 elbow{x * 0.85f, 1.2f + x * 0.25f, 0};
        m.Rod({0, 0.6f + x * 0.2f, 0}, elbow, 0.2f, color);
        m.Rod(elbow, elbow + Vec3(x * 0.12f, 0.75f, 0), 0.2f, Mix(color, kWhite, 0.3f));
    }
}

void Clam(ModelBuilder& m, Color color) {
    const Material shell{color, Pattern::Stripes, Mix(color, kWhite, 0.45f), 2.5f};
    m.Ellipsoid(kUp * 0.2f, {1, 0.28f, 0.9f}, shell);
    m.Ellipsoid({0, 0.95f, 0.6f}, {1, 0.2f, 0.9f}, shell, {68, 0, 0});
    m.Sphere({0, 0.72f, -0.1f}, 0.36f, {kPearl, Pattern::Glow, 0xE3CFF5});
}

void Squid(ModelBuilder& m, Color color) {
    const Color pale = Mix(color, kWhite, 0.45f);
    m.Ellipsoid(kUp * 3.9f, {1.6f, 2.6f, 1.5f}, {color, Pattern::Dots, pale, 0.9f});
    m.Part(Primitive::Cone, kUp * 6.2f, {4, 2.2f, 1.1f}, color);
    m.Sphere(kUp * 2.2f, 1.55f, color);
    m.Torus({0, 1.55f, 1.45f}, 0.3f, 0.17f, pale, {90, 0, 0});
    for (const float x : kSides) {
        m.Sphere({x * 0.72f, 2.6f, 1.05f}, 0.55f, kWhite);
        m.Sphere({x * 0.72f, 2.55f, 1.42f}, 0.26f, Models::kPupil);
        m.Box({x * 0.7f, 3.2f, 1.35f}, {0.9f, 0.16f, 0.2f}, Models::kPupil, 0.07f, {0, 0, x * 20});
    }
    for (int i = 0; i < 6; ++i) {
        // Starting at 30 degrees puts arms at 30 and 330, which leaves the direction the face
        // looks in free.
        const Vec3 out = Euler(0, 30 + i * 60, 0) * kForward;
        m.Rod(out + kUp * 1.2f, out * 2.0f + kUp * 0.35f, 0.36f, color);
        m.Rod(out * 2.0f + kUp * 0.35f, out * 2.7f + kUp * 1.1f, 0.24f, pale);
    }
}

void Tentacle(ModelBuilder& m, float length, Color color) {
    constexpr int kJoints = 4;
    for (int i = 0; i < kJoints; ++i) {
        const float radius = 0.55f - 0.09f * i;
        const Vec3 from = kUp * length * static_cast<float>(i) / float{kJoints};
        const Vec3 to = from + kUp * length / float{kJoints};
        m.Rod(from, to, radius, color);
        for (const float share : {0.25f, 0.75f}) {
            // Suckers at a quarter and three quarters of a joint stay evenly spaced across the
            // joints: 0.675 apart for a length of 5.4.
            m.Sphere(glm::mix(from, to, share) + Vec3(-0.6f, 0, -0.6f) * radius, radius * 0.42f, 0xFFD9DE);
        }
    }
}

// The lifetime is the distance over the top speed: 10 m at speed 2 gives 5 s. The slowest bubbles,
// at 80% of that speed, cover 8 m in that time. `way` and `speed` must not be zero, as one is
// normalised and the other divides.
ParticleEffect& Bubbles(SceneObject& parent, Vec3 area, Vec3 way, float speed, float rate) {
    return parent.AddChild("Bubbles").Add<ParticleEffect>(
        {.playOnEnable = true,
         .loop = true,
         .rate = rate,
         .colors = {kWhite.WithAlpha(0.7f), Color(0xBDF6FF).WithAlpha(0.7f)},
         .lifetime = {glm::length(way) / speed},
         .size = {0.14f, 0.42f},
         .endSize = 1.2f,
         .area = area,
         .direction = Normalized(way),
         .spread = 4,
         .speed = {speed * 0.8f, speed}});
}

}  // namespace Sea
