/*
 * Builds fifteen small pets out of primitives, registers them as animated templates and can also
 * hand one out as a still model. A build function fills an object called Figure: Show gives it a
 * fixed body, while Flaps and Tail add bones with their own shapes. RegisterCompanions places that
 * object under a scaled pet and has Loop drive the bones through Hover. The bone names link the
 * two, so a name changed in a builder has to change in the Loop call as well. CompanionFigure runs
 * the same build functions without the pet's scale, height or motion.
 */
#include "content/models/pets/companions.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/models/motion.h"
#include "content/models/registration.h"
#include "content/models/rig.h"

namespace Models {
namespace {

/// The player shows companions at 2.5 times their template's scale.
constexpr float kTemplateScale = 0.34f;
// Measured inside the scaled pet, so it comes to 0.62 * 0.34 = about 0.21 in the space around the
// pet.
constexpr float kHoverHeight = 0.62f;
constexpr std::uint32_t kCharcoal = 0x3A3060;

// Each of these fills a "Figure" that is centred on its origin. "LeftFlap" and "RightFlap" beat, and "Tail" wags.

/// The round head-and-body that most companions are.
void Chubby(ModelBuilder& m, const Material& coat) {
    // Eyes and cheeks are placed by hand on this surface: at x = 0.13, y = 0.06 the front lies at
    // z = 0.311, and the eyes are centred at 0.305. New radii mean new positions for both.
    m.Ellipsoid({}, {0.36f, 0.32f, 0.34f}, coat);
    Eyes(m, {0.13f, 0.06f, 0.305f}, 0.062f);
    Cheeks(m, {0.23f, -0.05f, 0.255f}, 0.05f);
}

void Feet(ModelBuilder& m, Color color) {
    m.Mirror([&] { m.Ellipsoid({0.15f, -0.3f, 0.07f}, {0.08f, 0.055f, 0.11f}, color); });
}

void Muzzle(ModelBuilder& m, Color color) {
    m.Ellipsoid({0, -0.07f, 0.3f}, {0.11f, 0.08f, 0.08f}, color);
    m.Ellipsoid({0, -0.035f, 0.375f}, {0.04f, 0.028f, 0.025f}, kPupil);
}

void PointedEars(ModelBuilder& m, Color outside, Color inside, float height) {
    m.Mirror([&] {
        // Half the height is added so the base stays near y = 0.22 for any height: 0.22 gives a
        // centre of 0.33, 0.32 gives 0.38.
        const auto ear = m.At({0.21f, 0.22f + height / 2, 0}, {0, 0, -20});
        m.Part(Primitive::Cone, {}, {0.24f, height, 0.14f}, outside);
        // Pushed forward until it reaches 0.075 against 0.07 for the outer cone, which is just
        // enough to show in front only.
        m.Part(Primitive::Cone, {0, 0, 0.035f}, {0.14f, height * 0.65f, 0.08f}, inside);
    });
}

void Flaps(SceneObject& figure, Vec3 at, Vec3 radii, const Material& material, float raised) {
    AddBonePair(figure, "Flap", at, [&](ModelBuilder& m) {
        // A fixed resting tilt kept inside the shape, as Hover overwrites the bone's own turn
        // about z.
        const auto lifted = m.At({}, {0, 0, raised});
        // Reaches from -0.2 to 1.8 radii along x, so the hinge lies inside the root and no gap
        // opens when the flap beats. A radius of 0.19 gives -0.038 to 0.342.
        m.Ellipsoid({radii.x * 0.8f, 0, 0}, radii, material);
    });
}

// Shapes in the sculpt are relative to this joint at the back of the body, not to the figure's
// centre.
void Tail(SceneObject& figure, const Sculpt& sculpt) { AddBone(figure, "Tail", {0, -0.1f, -0.3f}, sculpt); }

void Puppy(SceneObject& figure) {
    Show(figure, [](ModelBuilder& m) {
        Chubby(m, kBiscuit);
        Muzzle(m, kCream);
        m.Ellipsoid({0, -0.16f, 0.32f}, {0.035f, 0.05f, 0.02f}, kCoral);
        Feet(m, kCream);
    });
    Flaps(figure, {0.24f, 0.24f, 0}, {0.19f, 0.06f, 0.12f}, 0xA8683C, -40);
    Tail(figure, [](ModelBuilder& m) { m.Rod({}, {0, 0.16f, -0.13f}, 0.05f, 0xA8683C); });
}

void Kitten(SceneObject& figure) {
    Show(figure, [](ModelBuilder& m) {
        Chubby(m, 0xB8B4D8);
        m.Sphere({0, -0.03f, 0.345f}, 0.026f, kCoral);
        m.Mirror([&] {
            m.Ellipsoid({0.045f, -0.075f, 0.315f}, {0.055f, 0.04f, 0.035f}, kSnow);
            for (float tilt : kSides)
                m.Rod({0.24f, -0.06f, 0.26f}, {0.44f, tilt * 0.04f - 0.05f, 0.26f}, 0.008f, kSnow);
        });
        PointedEars(m, 0xB8B4D8, kBlush, 0.22f);
        Feet(m, kSnow);
    });
    Tail(figure, [](ModelBuilder& m) {
        m.Rod({}, {0, 0.1f, -0.17f}, 0.045f, 0xB8B4D8);
        // Starts where the first rod ends; the two points have to stay equal or the tail breaks
        // apart.
        m.Rod({0, 0.1f, -0.17f}, {0, 0.32f, -0.2f}, 0.05f, 0x8A84B8);
    });
}

void Duckling(SceneObject& figure) {
    Show(figure, [](ModelBuilder& m) {
        Chubby(m, kLemon);
        m.Ellipsoid({0, -0.04f, 0.35f}, {0.1f, 0.04f, 0.09f}, kOrange);
        m.Mirror([&] { m.Ellipsoid({0.05f, 0.37f, 0}, {0.04f, 0.1f, 0.04f}, kOrange, {0, 0, -25}); });
        Feet(m, kOrange);
    });
    Flaps(figure, {0.29f, 0.02f, -0.04f}, {0.2f, 0.06f, 0.13f}, kSnow, 30);
    Tail(figure, [](ModelBuilder& m) { m.Cone({0, 0.04f, -0.06f}, 0.1f, 0.18f, kLemon, {-55, 0, 0}); });
}

void Piglet(SceneObject& figure) {
    Show(figure, [](ModelBuilder& m) {
        Chubby(m, 0xFFB0CC);
        m.Cylinder({0, -0.06f, 0.34f}, 0.095f, 0.1f, 0xFF86B0, 0.04f, {90, 0, 0});
        m.Mirror([&] { m.Sphere({0.035f, -0.06f, 0.385f}, 0.018f, 0x7A2340); });
        Feet(m, 0xFF86B0);
    });
    Flaps(figure, {0.17f, 0.25f, 0.03f}, {0.12f, 0.08f, 0.04f}, 0xFF86B0, 40);
    Tail(figure, [](ModelBuilder& m) { m.Torus({0, 0.06f, -0.07f}, 0.06f, 0.022f, 0xFF86B0, {90, 40, 0}); });
}

void Turtle(SceneObject& figure) {
    Show(figure, [](ModelBuilder& m) {
        m.Ellipsoid({0, -0.02f, -0.1f}, {0.35f, 0.27f, 0.36f}, {0x2FA848, Pattern::Hexagons, 0x1E7C3C, 4});
        m.Torus({0, -0.11f, -0.1f}, 0.33f, 0.06f, kLemon);
        // Placed after the shell, so only the shared head-and-body is shrunk, to 0.66, and pushed
        // forward to serve as the head.
        const auto head = m.At({0, 0.08f, 0.3f}, {}, 0.66f);
        Chubby(m, 0xA8EC78);
    });
    Flaps(figure, {0.28f, -0.17f, 0.08f}, {0.15f, 0.04f, 0.09f}, 0xA8EC78, -10);
    Tail(figure, [](ModelBuilder& m) { m.Cone({0, -0.04f, -0.22f}, 0.06f, 0.16f, 0xA8EC78, {-90, 0, 0}); });
}

void Bee(SceneObject& figure) {
    Show(figure, [](ModelBuilder& m) {
        Chubby(m, kGold);
        m.Ring({0, 0, 0.06f}, {0.335f, 0.295f}, 0.03f, 0.1f, 0x4A2C20, {90, 0, 0});
        // After the quarter turn about x, the 0.34 radius runs along z and 0.29 becomes half the
        // height. The back end falls at z = -0.54, within the sting's length.
        m.Ellipsoid({0, -0.04f, -0.2f}, {0.31f, 0.34f, 0.29f}, {kGold, Pattern::Bands, 0x4A2C20, 4.5f}, {90, 0, 0});
        m.Cone({0, -0.04f, -0.58f}, 0.05f, 0.13f, 0x4A2C20, {-90, 0, 0});
        m.Mirror([&] {
            m.Rod({0.09f, 0.28f, 0.1f}, {0.16f, 0.46f, 0.16f}, 0.015f, 0x4A2C20);
            m.Sphere({0.16f, 0.47f, 0.16f}, 0.045f, 0x4A2C20);
        });
    });
    Flaps(figure, {0.14f, 0.24f, -0.16f}, {0.22f, 0.11f, 0.04f}, 0xE4F6FF, 30);
}

void Fox(SceneObject& figure) {
    Show(figure, [](ModelBuilder& m) {
        Chubby(m, 0xFF8A3C);
        m.Ellipsoid({0, -0.13f, 0.13f}, {0.29f, 0.17f, 0.21f}, kSnow);
        Muzzle(m, kSnow);
        PointedEars(m, 0xFF8A3C, kCharcoal, 0.32f);
        Feet(m, kCharcoal);
    });
    Tail(figure, [](ModelBuilder& m) {
        const auto raised = m.At({}, {-42, -30, 0});
        m.Ellipsoid({0, 0.22f, 0}, {0.14f, 0.26f, 0.14f}, 0xFF8A3C);
        // The white tip ends at 0.54 against 0.48 for the orange part, so it covers the end.
        m.Ellipsoid({0, 0.39f, 0}, {0.105f, 0.15f, 0.105f}, kSnow);
    });
}

void Penguin(SceneObject& figure) {
    Show(figure, [](ModelBuilder& m) {
        m.Ellipsoid({0, 0.04f, 0}, {0.32f, 0.38f, 0.3f}, 0x3C4C9C);
        // Reaches z = 0.33 in front, past the dark body's 0.3, but stays inside it at the back,
        // which leaves a white belly.
        m.Ellipsoid({0, 0.02f, 0.1f}, {0.25f, 0.3f, 0.23f}, kSnow);
        Eyes(m, {0.1f, 0.14f, 0.29f}, 0.055f);
        m.Cone({0, 0.06f, 0.37f}, 0.055f, 0.12f, kOrange, {90, 0, 0});
        m.Torus({0, -0.07f, 0.01f}, 0.29f, 0.05f, kCoral);
        Feet(m, kOrange);
    });
    Flaps(figure, {0.27f, -0.04f, 0}, {0.17f, 0.045f, 0.1f}, 0x3C4C9C, -25);
}

void Owl(SceneObject& figure) {
    Show(figure, [](ModelBuilder& m) {
        m.Box({0, 0.02f, 0}, {0.64f, 0.68f, 0.58f}, 0xB07848, 0.26f);
        m.Ellipsoid({0, -0.15f, 0.17f}, {0.2f, 0.15f, 0.14f}, {kCream, Pattern::Dots, kBiscuit, 10});
        m.Mirror([&] {
            m.Ellipsoid({0.13f, 0.11f, 0.25f}, {0.14f, 0.14f, 0.06f}, kCream, {0, 12, 0});
            m.Cone({0.23f, 0.38f, 0.03f}, 0.08f, 0.2f, 0x7A4A28, {0, 0, -30});
        });
        Eyes(m, {0.13f, 0.11f, 0.3f}, 0.085f);
        m.Cone({0, 0, 0.31f}, 0.045f, 0.11f, kOrange, {160, 0, 0});
        Feet(m, kOrange);
    });
    Flaps(figure, {0.28f, 0.02f, -0.02f}, {0.19f, 0.06f, 0.16f}, 0x7A4A28, -12);
}

void Panda(SceneObject& figure) {
    Show(figure, [](ModelBuilder& m) {
        m.Ellipsoid({}, {0.38f, 0.33f, 0.34f}, kSnow);
        m.Mirror([&] {
            m.Sphere({0.25f, 0.28f, 0}, 0.11f, kCharcoal);
            m.Ellipsoid({0.14f, 0.05f, 0.29f}, {0.075f, 0.1f, 0.04f}, kCharcoal, {0, 20, 25});
            m.Sphere({0.13f, 0.07f, 0.32f}, 0.026f, Material::Glow(kSnow));
        });
        Muzzle(m, kSnow);
        Feet(m, kCharcoal);
        m.Rod({0.33f, -0.3f, 0.2f}, {0.45f, 0.2f, 0.2f}, 0.03f, 0x4FD04A);
        m.Ellipsoid({0.53f, 0.22f, 0.2f}, {0.1f, 0.04f, 0.03f}, kLeaf, {0, 0, 30});
    });
    Flaps(figure, {0.29f, -0.1f, 0.1f}, {0.1f, 0.07f, 0.07f}, kCharcoal, -20);
    Tail(figure, [](ModelBuilder& m) { m.Sphere({0, 0, -0.04f}, 0.08f, kCharcoal); });
}

void Octopus(SceneObject& figure) {
    Show(figure, [](ModelBuilder& m) {
        const auto mantle = m.At({0, 0.08f, 0});
        Chubby(m, kLilac);
        m.Torus({0, -0.07f, 0.335f}, 0.035f, 0.02f, kViolet, {90, 0, 0});
        m.Star({0.2f, 0.27f, 0.12f}, 0.11f, kLemon, {-30, 25, 0});
    });
    // The arms hang from a bone named Tail, so the wag in Hover turns the whole ring. The joint is
    // under the middle of the body, where the Tail helper, with its fixed place at the back, would
    // not put it.
    AddBone(figure, "Tail", {0, -0.15f, 0}, [](ModelBuilder& m) {
        for (int i = 0; i < 6; ++i) {
            // Angles run 30, 90, 150 and so on to 330, leaving no arm straight ahead.
            const auto arm = m.At({}, {0, 30 + i * 60, 0});
            m.Rod({0, 0, 0.17f}, {0, -0.14f, 0.32f}, 0.075f, kLilac);
            m.Sphere({0, -0.11f, 0.41f}, 0.06f, kPink);
        }
    });
}

void Robot(SceneObject& figure) {
    Show(figure, [](ModelBuilder& m) {
        m.Box({}, {0.66f, 0.54f, 0.56f}, kSteel, 0.13f);
        m.Box({0, 0.02f, 0.25f}, {0.5f, 0.32f, 0.1f}, kCharcoal, 0.05f);
        m.Mirror([&] { m.Box({0.12f, 0.04f, 0.3f}, {0.08f, 0.13f, 0.02f}, Material::Glow(kMint), 0.01f); });
        m.Hexagon({0, 0, -0.29f}, 0.15f, 0.06f, kOrange, 0.02f, {90, 0, 0});
        m.Rod({0, 0.27f, 0}, {0, 0.42f, 0}, 0.02f, kCharcoal);
        m.Sphere({0, 0.46f, 0}, 0.06f, Material::Glow(kCoral));
        m.Cone({0, -0.39f, 0}, 0.12f, 0.24f, {0x9BE9FF, Pattern::Glow, kSky}, {180, 0, 0});
    });
    Flaps(figure, {0.34f, -0.04f, 0}, {0.11f, 0.06f, 0.08f}, kOrange, -20);
}

void Unicorn(SceneObject& figure) {
    Show(figure, [](ModelBuilder& m) {
        Chubby(m, kSnow);
        m.Ellipsoid({0, -0.1f, 0.29f}, {0.15f, 0.1f, 0.12f}, 0xFFD0E6);
        m.Cone({0, 0.44f, 0.17f}, 0.07f, 0.36f, {kGold, Pattern::Cane, 0xFFF6B0, 9}, {20, 0, 0});
        PointedEars(m, kSnow, kBlush, 0.17f);
        for (int i = 0; i < 4; ++i) {
            const auto lock = m.At({}, {-i * 27, 0, 0});
            // Colours 5, 0, 1 and 2 in turn; the remainder wraps the index round the six entries.
            m.Sphere({0, 0.32f, 0}, 0.1f, kRainbow[(i + 5) % 6]);
        }
        Feet(m, kLilac);
    });
    Flaps(figure, {0.3f, 0.02f, -0.1f}, {0.19f, 0.09f, 0.04f}, 0xE6D8FA, 30);
    Tail(figure, [](ModelBuilder& m) { m.Ellipsoid({0, -0.04f, -0.12f}, {0.08f, 0.17f, 0.08f}, kSky, {50, 0, 0}); });
}

void Whale(SceneObject& figure) {
    Show(figure, [](ModelBuilder& m) {
        m.Ellipsoid({0, 0, -0.04f}, {0.38f, 0.3f, 0.44f}, 0x48A8FF);
        m.Ellipsoid({0, -0.1f, 0}, {0.34f, 0.22f, 0.39f}, 0xE4F6FF);
        Eyes(m, {0.16f, 0.07f, 0.34f}, 0.06f);
        m.Rod({0, 0.28f, 0.05f}, {0, 0.44f, 0.05f}, 0.03f, 0x9BE9FF);
        m.Mirror([&] { m.Ellipsoid({0.09f, 0.48f, 0.05f}, {0.1f, 0.045f, 0.05f}, 0x9BE9FF, {0, 0, 15}); });
        m.Star({0, 0.6f, 0.05f}, 0.09f, kLemon);
    });
    Flaps(figure, {0.32f, -0.08f, 0.02f}, {0.16f, 0.04f, 0.1f}, 0x2E84E8, -10);
    Tail(figure, [](ModelBuilder& m) {
        m.Cone({0, 0.16f, -0.18f}, 0.17f, 0.4f, 0x48A8FF, {-55, 0, 0});
        m.Mirror([&] { m.Ellipsoid({0.12f, 0.31f, -0.35f}, {0.15f, 0.07f, 0.05f}, 0x2E84E8, {0, 0, 28}); });
    });
}

void ShootingStar(SceneObject& figure) {
    Show(figure, [](ModelBuilder& m) {
        m.Star({0, 0.03f, 0}, 0.52f, kGold);
        m.Ring({0, 0.62f, 0}, {0.15f, 0.15f}, 0.025f, 0.05f, Material::Glow(0xFFF6B0), {14, 0, 0});
        const auto face = m.At({0, 0.02f, 0.06f}, {}, 0.66f);
        Chubby(m, 0xFFF08A);
    });
    Tail(figure, [](ModelBuilder& m) {
        for (int i = -1; i <= 1; ++i) {
            // Colours 0, 2 and 4, with the middle streak longest. A wider range of i would index
            // outside the array.
            m.Cone({i * 0.12f, 0.06f, -0.08f}, 0.08f, i ? 0.45f : 0.62f, Material::Glow(kRainbow[2 + i * 2]),
                   {-100, -i * 12, 0});
        }
    });
}

struct CompanionKind {
    // Serves as the lookup key and as part of the registered path.
    std::string_view name;
    void (*build)(SceneObject& figure);
};

constexpr CompanionKind kCompanions[] = {
    {"puppy", Puppy},     {"kitten", Kitten}, {"duckling", Duckling}, {"piglet", Piglet}, {"turtle", Turtle},
    {"bee", Bee},         {"fox", Fox},       {"penguin", Penguin},   {"owl", Owl},       {"panda", Panda},
    {"octopus", Octopus}, {"robot", Robot},   {"unicorn", Unicorn},   {"whale", Whale},   {"star", ShootingStar},
};

// Indexes follow the name list given to Loop: Figure, LeftFlap, RightFlap, Tail. Each Swing makes
// a whole number of cycles, so the last pose meets the first without a jump; over 2.8 seconds,
// eight flap beats take 0.35 seconds each.
void Hover(Pose pose, float phase) {
    // The stretch leads the bob by a quarter cycle, so the body is tallest while rising through
    // the middle and flattest while sinking through it.
    pose[0] = {.move = {0, 0.09f * Swing(phase, 2), 0},
               .turn = {4 * Swing(phase, 2, 0.25f), 12 * Swing(phase), 5 * Swing(phase, 1, 0.25f)},
               .scale = Stretch(0.04f * Swing(phase, 2, -0.25f))};
    pose[2].turn.z = 24 * Swing(phase, 8);
    pose[1].turn.z = -pose[2].turn.z;
    pose[3].turn.y = 22 * Swing(phase, 5);
}

}  // namespace

Model CompanionFigure(std::string_view name) {
    // The match is exact and the first hit wins; an unknown name yields an empty Model instead of
    // an error.
    const auto found = std::ranges::find(kCompanions, name, &CompanionKind::name);
    return found == std::end(kCompanions) ? Model() : Still(found->build);
}

void RegisterCompanions() {
    for (const CompanionKind& kind : kCompanions) {
        // The reference stays valid since kCompanions lives as long as the program.
        const auto recipe = [&kind](SceneObject& pet) {
            // Scaling the pet and not the figure also shrinks the hover: a bob of 0.09 becomes
            // about 0.03.
            kind.build(pet.SetLocalScale(kTemplateScale).AddChild("Figure", Vec3{0, kHoverHeight, 0}));
            // The same four names serve every kind, though Kitten has no flaps and Bee no tail, so
            // Loop is relied on to accept absent bones.
            Loop(pet, {"Figure", "LeftFlap", "RightFlap", "Tail"}, 2.8f, Hover);
        };
        RegisterItem(fmt::format("pets/{}", kind.name), recipe, {.yaw = 20, .pitch = 10});
    }
}

}  // namespace Models
