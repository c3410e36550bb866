/*
 * Dresses the mascot's back with packs, tails and other pieces, placed towards -z because the
 * figure faces +z. Rigid pieces are shown straight on the spine and move with it, while pieces
 * that swing or turn get a bone of their own, named "Tail" or "Spinner", for a clip to find.
 */
#include "content/models/runner/outfits.h"

namespace Models::Backs {
namespace {

// The middle of the pack's outer face: the box in Pack is centred on z -0.3 and 0.22 deep, so it
// ends at -0.3 - 0.11 = -0.41. Move the two together, or emblems sink in or float.
constexpr Vec3 kEmblem{0, 0.05f, -0.41f};
constexpr Vec3 kTailRoot{0, -0.12f, -0.22f};

void Pack(ModelBuilder& m, Color color) { m.Box({0, 0.05f, -0.3f}, {0.4f, 0.38f, 0.22f}, color, 0.09f); }

}  // namespace

void StarPack(SceneObject& spine, const MascotLook& look) {
    Show(spine, [&](ModelBuilder& m) {
        Pack(m, kCream);
        m.Star(kEmblem, 0.14f, look.accent);
    });
}

void HeartPack(SceneObject& spine, const MascotLook& look) {
    Show(spine, [&](ModelBuilder& m) {
        Pack(m, kSnow);
        m.Heart(kEmblem, 0.12f, look.accent);
    });
}

void Speaker(SceneObject& spine, const MascotLook& look) {
    Show(spine, [&](ModelBuilder& m) {
        Pack(m, 0x40307E);
        m.Torus(kEmblem, 0.11f, 0.035f, look.accent, {90, 0, 0});
        m.Sphere(kEmblem, 0.055f, kSnow);
    });
}

void Flower(SceneObject& spine, const MascotLook& look) {
    Show(spine, [&](ModelBuilder& m) {
        for (int i = 0; i < 5; ++i) {
            // Five petals at 0, 72, 144, 216 and 288 degrees close the circle. The turn ends with
            // each pass of the loop, so the angles do not add up.
            const auto petal = m.At({0, 0.05f, -0.32f}, {0, 0, i * 72});
            m.Ellipsoid({0, 0.14f, 0}, {0.085f, 0.12f, 0.04f}, kSnow);
        }
        m.Sphere({0, 0.05f, -0.33f}, 0.085f, look.accent);
    });
}

void Cape(SceneObject& spine, const MascotLook& look) {
    // Named "Tail" like the real tails, so a clip that swings that bone swings the cape too. The
    // pivot lies at the upper edge: the cloth reaches from 0.02 above it to 0.52 below, before the
    // 20 degree flare.
    AddBone(spine, "Tail", {0, 0.27f, -0.25f}, [&](ModelBuilder& m) {
        const auto flared = m.At({}, {20, 0, 0});
        m.Box({0, -0.25f, -0.02f}, {0.6f, 0.54f, 0.06f}, look.accent, 0.03f);
        m.Capsule({0, -0.52f, -0.02f}, 0.055f, 0.66f, kSnow, {0, 0, 90});
        m.Star({0, -0.27f, -0.05f}, 0.12f, kSnow);
    });
}

void Bobtail(SceneObject& spine, const MascotLook&) {
    AddBone(spine, "Tail", kTailRoot, [](ModelBuilder& m) { m.Sphere({0, 0.02f, -0.12f}, 0.14f, kCream); });
}

void LongTail(SceneObject& spine, const MascotLook& look) {
    AddBone(spine, "Tail", kTailRoot, [&](ModelBuilder& m) {
        m.Rod({}, {0.06f, 0.03f, -0.28f}, 0.06f, look.suit);
        // Each rod starts at the point where the last one ended; change a joint in both places or
        // the tail comes apart.
        m.Rod({0.06f, 0.03f, -0.28f}, {0.16f, 0.24f, -0.44f}, 0.065f, look.suit);
        m.Rod({0.16f, 0.24f, -0.44f}, {0.25f, 0.36f, -0.44f}, 0.075f, 0x9A94B8);
    });
}

void SpikedTail(SceneObject& spine, const MascotLook& look) {
    AddBone(spine, "Tail", kTailRoot, [&](ModelBuilder& m) {
        m.Cone({0, 0, -0.24f}, 0.16f, 0.58f, look.suit, {-84, 0, 0});
        // The spikes step back and down along the tail, at (y, z) of (0.17, -0.12), (0.145, -0.26)
        // and (0.12, -0.4).
        for (int i = 0; i < 3; ++i) m.Cone({0, 0.17f - i * 0.025f, -0.12f - i * 0.14f}, 0.06f, 0.14f, look.accent);
    });
}

void Bow(SceneObject& spine, const MascotLook& look) {
    Show(spine, [&](ModelBuilder& m) {
        m.Mirror([&] {
            m.Ellipsoid({0.15f, 0.01f, -0.32f}, {0.15f, 0.1f, 0.06f}, look.accent, {0, 0, 18});
            m.Ellipsoid({0.08f, -0.15f, -0.3f}, {0.045f, 0.13f, 0.03f}, look.accent, {0, 0, 24});
        });
        m.Sphere({0, -0.02f, -0.34f}, 0.065f, kSnow);
    });
}

void WindUpKey(SceneObject& spine, const MascotLook&) {
    // The socket holds the tilt that points the key's y axis straight back. The "Spinner" below it
    // starts unturned, so it can spin about its own y without losing the tilt.
    SceneObject& socket = spine.AddChild("KeySocket", Vec3{0, 0.06f, -0.26f}).SetLocalEuler({-90, 0, 0});
    AddBone(socket, "Spinner", {}, [](ModelBuilder& m) {
        m.Cylinder({0, 0.12f, 0}, 0.04f, 0.26f, kGold, 0.02f);
        m.Mirror([&] { m.Torus({0.13f, 0.26f, 0}, 0.095f, 0.04f, kGold, {90, 0, 0}); });
    });
}

void AirTanks(SceneObject& spine, const MascotLook& look) {
    Show(spine, [&](ModelBuilder& m) {
        m.Mirror([&] { m.Capsule({0.1f, 0.05f, -0.32f}, 0.1f, 0.44f, kSnow); });
        // The band is 0.42 wide where the two tanks together span 0.4, so it shows 0.01 beyond
        // them on each side.
        m.Box({0, 0.05f, -0.32f}, {0.42f, 0.09f, 0.22f}, look.accent, 0.04f);
    });
}

}  // namespace Models::Backs
