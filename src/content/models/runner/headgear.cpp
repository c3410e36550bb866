/*
 * Dresses the mascot's head. Measures are taken from the skull's origin in the middle of the head,
 * whose half sizes are 0.56 across, 0.47 up and 0.48 deep, so a hat starts a little below y 0.47
 * to leave no gap. Fixed parts go straight on the skull. Parts that move become bones named "Ear"
 * or "Spinner", even where they are leaves, wings or a ring, so clips address them all by the same
 * few names.
 */
#include "content/models/runner/outfits.h"

namespace Models::Headgear {

void Aviator(SceneObject& skull, const MascotLook& look) {
    Show(skull, [](ModelBuilder& m) {
        m.Part(Primitive::Cylinder, {0, 0.17f, -0.02f}, {1.19f, 0.13f, 1.06f}, kPlum, 0.04f, {-15, 0, 0});
        // The strap leans 15 degrees, high at the front, so the buckle sits lower than the strap's
        // middle: 0.17 - 0.52 * tan 15 is about 0.03 at the back.
        m.Box({0, 0.035f, -0.54f}, {0.18f, 0.17f, 0.06f}, kGold, 0.028f, {-10, 0, 0});
        m.Mirror([&] {
            const auto goggle = m.At({0.18f, 0.36f, 0.39f}, {52, 14, 0});
            m.Cylinder({}, 0.15f, 0.11f, kGold, 0.045f);
            m.Ellipsoid({0, 0.04f, 0}, {0.11f, 0.04f, 0.11f}, 0x9BE9FF);
        });
    });
    AddBonePair(skull, "Ear", {0.27f, 0.38f, -0.08f}, [&](ModelBuilder& m) {
        m.Ellipsoid({0, 0.3f, 0}, {0.16f, 0.37f, 0.1f}, look.suit);
        m.Ellipsoid({0, 0.32f, 0.055f}, {0.09f, 0.25f, 0.06f}, kCream);
        m.Ellipsoid({0, 0.52f, 0}, {0.125f, 0.17f, 0.085f}, kCream);
    });
}

void Propeller(SceneObject& skull, const MascotLook& look) {
    Show(skull, [&](ModelBuilder& m) {
        m.Ellipsoid({0, 0.36f, 0}, {0.45f, 0.26f, 0.42f}, {look.accent, Pattern::Swirl, kSnow, 0.01f});
        m.Ellipsoid({0, 0.33f, -0.42f}, {0.28f, 0.04f, 0.24f}, kLemon, {-8, 0, 0});
        m.Cylinder({0, 0.68f, 0}, 0.03f, 0.2f, kSnow, 0.02f);
    });
    // The pivot is the top of the mast, which is centred on 0.68 and 0.2 tall: 0.68 + 0.1 = 0.78.
    AddBone(skull, "Spinner", {0, 0.78f, 0}, [](ModelBuilder& m) {
        // The blades twist by opposite angles, 30 and -30 degrees, so that half a turn brings one
        // onto the other, as in a real propeller.
        for (float x : kSides)
            m.Ellipsoid({x * 0.23f, 0, 0}, {0.23f, 0.035f, 0.09f}, x > 0 ? kCoral : kSky, {x * 30, 0, 0});
        m.Sphere({0, 0.01f, 0}, 0.06f, kLemon);
    });
}

void Headphones(SceneObject& skull, const MascotLook& look) {
    Show(skull, [&](ModelBuilder& m) {
        // Turned by 90 degrees, the ring stands upright as the headband. Its half width of 0.59
        // clears the head's 0.56, and its top at 0.06 + 0.5 = 0.56 clears the crown of the head at
        // 0.47.
        m.Ring({0, 0.06f, 0}, {0.59f, 0.5f}, 0.055f, 0.17f, kSnow, {90, 0, 0});
        m.Mirror([&] {
            m.Cylinder({0.58f, 0, 0}, 0.23f, 0.22f, look.accent, 0.09f, {0, 0, 90});
            // The cup's axis lies along x and it ends at 0.58 + 0.11 = 0.69, so the star sits
            // right on its outer face.
            m.Star({0.69f, 0, 0}, 0.13f, kSnow, {0, 90, 0});
        });
    });
}

void Sprout(SceneObject& skull, const MascotLook&) {
    Show(skull, [](ModelBuilder& m) { m.Capsule({0, 0.55f, 0}, 0.04f, 0.32f, 0x3BA840); });
    // The two leaves are the "Ear" pair, hinged near the tip of the stem, which ends at 0.55 +
    // 0.16 = 0.71.
    AddBonePair(skull, "Ear", {0.01f, 0.67f, 0}, [](ModelBuilder& m) {
        m.Ellipsoid({0.17f, 0.14f, 0}, {0.24f, 0.11f, 0.12f}, 0x4FD04A, {0, 0, 40});
    });
}

void Crown(SceneObject& skull, const MascotLook&) {
    Show(skull, [](ModelBuilder& m) {
        m.Cylinder({0, 0.52f, 0}, 0.31f, 0.2f, kGold, 0.04f);
        for (int i = 0; i < 5; ++i) {
            // Turning the frame about y carries the same cone and ball round the rim, one fifth of
            // the circle per pass.
            const auto point = m.At({}, {0, i * 72, 0});
            m.Cone({0, 0.72f, 0.21f}, 0.11f, 0.26f, kGold);
            m.Sphere({0, 0.86f, 0.21f}, 0.055f, kPink);
        }
    });
}

void BearEars(SceneObject& skull, const MascotLook& look) {
    AddBonePair(skull, "Ear", {0.35f, 0.33f, 0}, [&](ModelBuilder& m) {
        m.Ellipsoid({0.02f, 0.13f, 0}, {0.19f, 0.19f, 0.12f}, look.suit);
        // The lining reaches z 0.07 + 0.07 = 0.14, past the ear's 0.12; any flatter and the ear
        // would swallow it.
        m.Ellipsoid({0.02f, 0.14f, 0.07f}, {0.11f, 0.11f, 0.07f}, kCream);
    });
}

void PartyHat(SceneObject& skull, const MascotLook& look) {
    Show(skull, [&](ModelBuilder& m) {
        // The hat is modelled upright from its brim at y 0, then leaned as a whole, so cone, rim
        // and bobble stay in line.
        const auto tilted = m.At({0.05f, 0.42f, 0}, {0, 0, -12});
        m.Cone({0, 0.3f, 0}, 0.27f, 0.6f, {look.accent, Pattern::Cane, kSnow, 4});
        m.Torus({0, 0.04f, 0}, 0.26f, 0.055f, kPink);
        m.Sphere({0, 0.62f, 0}, 0.09f, kPink);
    });
}

void Horns(SceneObject& skull, const MascotLook& look) {
    Show(skull, [&](ModelBuilder& m) {
        m.Mirror([&] { m.Cone({0.38f, 0.55f, 0}, 0.14f, 0.44f, kCream, {0, 0, -28}); });
        // The crest runs from 18 degrees forward of the top to 108 behind it, about 32 degrees
        // apart. Each cone's base is 0.43 from the middle, sunk in the head.
        for (float pitch : {18.0f, -14.0f, -46.0f, -78.0f, -108.0f}) {
            const auto crest = m.At({}, {pitch, 0, 0});
            m.Cone({0, 0.55f, 0}, 0.11f, 0.24f, look.accent);
        }
    });
}

void ChefHat(SceneObject& skull, const MascotLook&) {
    Show(skull, [](ModelBuilder& m) {
        m.Cylinder({0, 0.53f, 0}, 0.3f, 0.26f, kSnow, 0.04f);
        for (int i = 0; i < 5; ++i) {
            const auto puff = m.At({}, {0, i * 72, 0});
            // The radius of 0.21 is more than the 0.2 by which each puff is set out, so the puffs
            // meet over the middle and leave no hole.
            m.Sphere({0, 0.76f, 0.2f}, 0.21f, kSnow);
        }
    });
}

void WizardHat(SceneObject& skull, const MascotLook&) {
    Show(skull, [](ModelBuilder& m) {
        const auto tilted = m.At({0, 0.4f, 0}, {-7, 0, 0});
        m.Cylinder({}, 0.62f, 0.07f, 0x5540C8, 0.03f);
        m.Cone({0, 0.35f, 0}, 0.38f, 0.7f, 0x5540C8);
        // One star at the front and one at the back, each leaned 25 degrees inwards to follow the
        // cone. The cone's radius at that height is about 0.24, so at 0.27 they stand just clear
        // of it.
        for (float z : kSides) m.Star({0, 0.25f, z * 0.27f}, 0.13f, kLemon, {z * -25, 0, 0});
    });
}

void TopHat(SceneObject& skull, const MascotLook& look) {
    Show(skull, [&](ModelBuilder& m) {
        m.Cylinder({0, 0.46f, 0}, 0.48f, 0.07f, 0x3A3060, 0.03f);
        m.Cylinder({0, 0.7f, 0}, 0.3f, 0.48f, 0x3A3060, 0.06f);
        // The ribbon is 0.01 wider than the tube it wraps; at an equal radius the two surfaces
        // would coincide.
        m.Cylinder({0, 0.56f, 0}, 0.31f, 0.12f, look.accent, 0.02f);
    });
}

void Halo(SceneObject& skull, const MascotLook&) {
    Show(skull, [](ModelBuilder& m) {
        m.Torus({0, 0.7f, 0}, 0.33f, 0.05f, {0xFFE45C, Pattern::Glow, kGold}, {14, 0, 0});
    });
    AddBonePair(skull, "Ear", {0.5f, 0.08f, -0.05f}, [](ModelBuilder& m) {
        for (int i = 0; i < 3; ++i) {
            // Feathers fan out at 72, 46 and 20 degrees and get shorter downwards. Offset and
            // length shrink together, so the inner ends stay within 0.02 of the hinge.
            const auto feather = m.At({}, {0, 20, 72 - i * 26});
            m.Ellipsoid({0.19f - i * 0.02f, 0, 0}, {0.21f - i * 0.03f, 0.07f, 0.045f}, kSnow);
        }
    });
}

void CatEars(SceneObject& skull, const MascotLook& look) {
    Show(skull, [](ModelBuilder& m) {
        m.Mirror([&] {
            // Whiskers spread towards their tips: 0.1 apart at the cheek and 0.22 at the end,
            // through the factor 2.2.
            for (float tilt : {-0.05f, 0.05f})
                m.Rod({0.42f, -0.13f + tilt, 0.4f}, {0.66f, -0.12f + tilt * 2.2f, 0.42f}, 0.013f, kPlum);
        });
        for (float x : {-0.17f, 0.0f, 0.17f})
            m.Ellipsoid({x, 0.3f, -0.29f}, {0.045f, 0.26f, 0.1f}, 0x9A94B8, {42, 0, 0});
    });
    AddBonePair(skull, "Ear", {0.31f, 0.36f, 0.02f}, [&](ModelBuilder& m) {
        // Part takes a size for each axis, which lets the cone be flattened to 0.24 deep against
        // 0.42 wide.
        m.Part(Primitive::Cone, {0, 0.17f, 0}, {0.42f, 0.42f, 0.24f}, look.suit);
        m.Part(Primitive::Cone, {0, 0.17f, 0.06f}, {0.26f, 0.28f, 0.12f}, kBlush);
    });
}

void Antenna(SceneObject& skull, const MascotLook& look) {
    Show(skull, [&](ModelBuilder& m) {
        m.Mirror([&] {
            m.Hexagon({0.58f, 0, 0}, 0.2f, 0.16f, look.accent, 0.03f, {0, 0, 90});
            m.Sphere({0.67f, 0, 0}, 0.08f, kSnow);
        });
        m.Cylinder({0, 0.47f, 0}, 0.15f, 0.08f, kPlum, 0.03f);
        m.Rod({0, 0.5f, 0}, {0, 0.8f, 0}, 0.025f, kPlum);
        m.Sphere({0, 0.84f, 0}, 0.1f, Material::Glow(kCoral));
        m.Box({0, 0, -0.45f}, {0.44f, 0.22f, 0.1f}, kPlum, 0.05f);
        // The index runs from 0 to 2, so kCandy needs at least three colours.
        for (int i = -1; i <= 1; ++i) m.Sphere({i * 0.12f, 0, -0.49f}, 0.045f, Material::Glow(kCandy[i + 1]));
    });
}

void BobbleHat(SceneObject& skull, const MascotLook& look) {
    Show(skull, [&](ModelBuilder& m) {
        // The hat's frame has its origin at the brim; leaning it by -10 degrees lifts the front
        // edge off the face.
        const auto tilted = m.At({0, 0.3f, -0.02f}, {-10, 0, 0});
        m.Ellipsoid({0, 0.05f, 0}, {0.5f, 0.38f, 0.46f}, {look.accent, Pattern::Bands, 0x9BE9FF, 5});
        m.Ring({}, {0.49f, 0.44f}, 0.08f, 0.18f, kSnow);
        m.Sphere({0, 0.52f, 0}, 0.15f, kSnow);
    });
}

void Orbit(SceneObject& skull, const MascotLook& look) {
    Show(skull, [&](ModelBuilder& m) { m.Star({0, 0.62f, 0}, 0.2f, look.accent); });
    // The tilt belongs to this parent and the spin to the child, so the ring turns within its
    // slanted plane and does not wobble.
    SceneObject& orbit = skull.AddChild("Orbit", Vec3{0, 0.24f, 0}).SetLocalEuler({-12, 0, 12});
    AddBone(orbit, "Spinner", {}, [&](ModelBuilder& m) {
        m.Ring({}, {0.72f, 0.72f}, 0.06f, 0.04f, look.accent);
        m.Sphere({0.72f, 0, 0}, 0.1f, kPink);
        m.Sphere({-0.72f, 0, 0}, 0.075f, kMint);
    });
}

}  // namespace Models::Headgear
