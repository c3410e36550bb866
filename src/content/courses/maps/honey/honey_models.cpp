/*
 * Shapes the bees, blossoms and straw hives that the honey map's stages and scenery share. Sizes
 * follow from a radius where one is given, patterns included, so a shape looks alike at any scale.
 * What has to move is added to the scene as objects, apart from the still models.
 */
#include "content/courses/maps/honey/honey_models.h"

#include "content/models/palette.h"
#include "course/decor/rotate_tween.h"
#include "engine/graphics/model/model_renderer.h"

namespace Hive {

void Bee(ModelBuilder& m, Color coat, bool angry) {
    m.Ellipsoid(kForward * -0.15f, {0.5f, 0.68f, 0.5f}, {coat, Pattern::Bands, kDark, 2.6f}, {90, 0, 0});
    m.Sphere({0, 0.06f, 0.5f}, 0.42f, coat);
    m.Cone(kForward * -0.95f, angry ? 0.17f : 0.1f, angry ? 0.6f : 0.3f, angry ? kWhite : kDark, {-90, 0, 0});
    for (const float x : kSides) {
        m.Sphere({x * 0.22f, 0.14f, 0.8f}, 0.1f, Models::kPupil);
        m.Rod({x * 0.12f, 0.42f, 0.55f}, {x * 0.26f, 0.72f, 0.72f}, 0.035f, kDark);
        // The turn lifts the outer end of each brow and lowers the inner one, which makes the
        // frown.
        if (angry) m.Box({x * 0.2f, 0.29f, 0.82f}, {0.28f, 0.06f, 0.08f}, kDark, 0, {0, 0, x * 25});
    }
}

void AddWings(SceneObject& bee) {
    for (const float x : kSides) {
        SceneObject& wing = bee.AddChild("Wing", {x * 0.15f, 0.42f, 0}).SetLocalEuler({0, 0, x * 32});
        wing.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
            // Set off by 0.48 with a half width of 0.52, so the wing's root lies at the object's
            // origin and it beats about its root, not its middle.
            m.Ellipsoid(kRight * x * 0.48f, {0.52f, 0.05f, 0.3f}, 0xE4F6FF);
        }));
        wing.Add<RotateTween>({.angle = x * 20, .duration = 0.09f});
    }
}

void Blossom(ModelBuilder& m, float radius, Color petals) {
    constexpr int kPetals = 6;
    m.Ellipsoid(kForward * -0.06f * radius, Vec3(0.34f, 0.34f, 0.16f) * radius,
                {Models::kGold, Pattern::Dots, kComb, 5 / radius});
    // Each ellipsoid is two opposite petals.
    for (int i = 0; i < kPetals / 2; ++i) {
        // Turns of 0, 60 and 120 degrees give six petals.
        m.Ellipsoid({}, Vec3(0.29f, 1, 0.07f) * radius, petals, {0, 0, i * 360 / kPetals});
    }
}

void Skep(ModelBuilder& m, float radius) {
    constexpr int kCoils = 5;
    const float coil = radius * 2 / (kCoils + 0.5f);
    for (int i = 0; i < kCoils; ++i) {
        // Taking a little off the count keeps the share below 1, so the top coil still has a
        // width: for radius 1 they measure 1, 0.97, 0.89, 0.74 and 0.44.
        const float share = static_cast<float>(i) / (kCoils - 0.55f);
        m.Cylinder(kUp * coil * (i + 0.5f), radius * std::sqrt(1 - share * share), coil * 1.15f,
                   i % 2 ? kHoney : Color(0xFFCB45), coil / 2);
    }
    m.Sphere({0, radius * 0.42f, -radius * 0.74f}, radius * 0.33f, kDark);
}

}  // namespace Hive
