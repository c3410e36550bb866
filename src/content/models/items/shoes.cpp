/*
 * Sculpts eight kinds of shoe and registers each as a displayed pair. Every sculptor makes only a
 * right shoe; Single wraps it in a template that flips x for the left. RegisterShoes uses those
 * templates twice, once to stand a pair on show and once to hand the single shoes to ShoeModel.
 * The recipes keep references into kShoes, so the table has to outlive them.
 */
#include "content/models/items/shoes.h"

#include "content/models/registration.h"
#include "content/models/rig.h"
#include "player/body/shoe_model.h"

namespace Models {
namespace {

// Each of these is a right shoe that stands on the origin and points along z.

void Upper(ModelBuilder& m, const Material& upper, Color sole, float ankleHeight = 0.3f) {
    m.Part(Primitive::Cylinder, {0, 0.04f, 0.07f}, {0.36f, 0.08f, 0.55f}, sole, 0.035f);
    m.Box({0, 0.125f, 0.07f}, {0.28f, 0.24f, 0.46f}, upper, 0.12f);
    // Runs from y = 0.06 up to exactly ankleHeight: the default 0.3 gives a centre of 0.18 and a
    // height of 0.24. Trims such as the torus in Wellies sit just below that top, at 0.43 for
    // 0.44.
    m.Cylinder({0, ankleHeight / 2 + 0.03f, -0.02f}, 0.135f, ankleHeight - 0.06f, upper, 0.04f);
}

void Sneakers(ModelBuilder& m) {
    Upper(m, kCoral, kSnow);
    m.Ellipsoid({0, 0.11f, 0.23f}, {0.13f, 0.085f, 0.1f}, kSnow);
    for (int i = 0; i < 2; ++i) m.Capsule({0, 0.26f - i * 0.03f, 0.11f + i * 0.06f}, 0.02f, 0.18f, kSnow, {0, 0, 90});
}

void Wellies(ModelBuilder& m) {
    Upper(m, kLemon, 0x2E9BF5, 0.44f);
    m.Torus({0, 0.43f, -0.02f}, 0.13f, 0.03f, 0x2E9BF5);
    m.Heart({0.135f, 0.29f, -0.02f}, 0.06f, kCoral, {0, 90, 0});
}

void Skates(ModelBuilder& m) {
    for (float z : {-0.08f, 0.2f}) {
        m.Mirror([&] { m.Cylinder({0.13f, 0.07f, z}, 0.07f, 0.08f, kMint, 0.025f, {0, 0, 90}); });
    }
    // Affects only what follows, so the wheels stay on the ground at y = 0 while the boot is
    // lifted by 0.1 and shrunk; moving this line up would lift them too.
    const auto raised = m.At({0, 0.1f, 0}, {}, 0.94f);
    Upper(m, kPink, kSnow, 0.34f);
    m.Torus({0, 0.33f, -0.02f}, 0.13f, 0.03f, kSnow);
}

void Springs(ModelBuilder& m) {
    m.Cylinder({0, 0.02f, 0.04f}, 0.17f, 0.04f, kPlum, 0.02f);
    for (int i = 0; i < 3; ++i) m.Torus({0, 0.06f + i * 0.05f, 0.04f}, 0.13f, 0.022f, kSteel, {0, 0, i % 2 ? 9 : -9});
    const auto raised = m.At({0, 0.18f, 0}, {}, 0.92f);
    Upper(m, kLeaf, kPlum, 0.28f);
}

void Flippers(ModelBuilder& m) {
    Upper(m, 0x1FC7C0, 0x1FC7C0, 0.26f);
    for (float yaw : {-17.0f, 0.0f, 17.0f}) {
        // The extra 6 degrees turns the whole fan to one side: -11, 6 and 23.
        const auto toe = m.At({0, 0.045f, 0}, {0, yaw + 6, 0});
        m.Ellipsoid({0, 0, 0.38f}, {0.095f, 0.04f, 0.28f}, yaw == 0 ? kLemon : 0x4FE0D8);
    }
}

void Moon(ModelBuilder& m) {
    m.Part(Primitive::Cylinder, {0, 0.05f, 0.07f}, {0.4f, 0.1f, 0.55f}, kViolet, 0.04f);
    m.Ellipsoid({0, 0.14f, 0.08f}, {0.18f, 0.14f, 0.25f}, kSnow);
    for (int i = 0; i < 2; ++i) m.Torus({0, 0.25f + i * 0.11f, -0.02f}, 0.115f, 0.07f, i ? kLilac : kSnow);
    m.Star({0, 0.2f, 0.29f}, 0.07f, kGold, {-40, 0, 0});
}

void Winged(ModelBuilder& m) {
    Upper(m, kGold, kSnow);
    m.Mirror([&] {
        for (int i = 0; i < 3; ++i) {
            // Pitches of 58, 34 and 10 fan the feathers out, and each is shorter than the one
            // before.
            const auto feather = m.At({0.14f, 0.22f, 0}, {58 - i * 24, -22, 0});
            m.Ellipsoid({0, 0, -0.15f}, {0.022f, 0.05f, 0.19f - i * 0.025f}, kSnow);
        }
    });
}

void Rocket(ModelBuilder& m) {
    Upper(m, kSteel, 0x40307E, 0.34f);
    m.Cone({0, 0.13f, 0.35f}, 0.115f, 0.2f, kCoral, {90, 0, 0});
    m.Cone({0, 0.15f, -0.17f}, 0.12f, 0.18f, 0x40307E, {90, 0, 0});
    m.Cone({0, 0.15f, -0.38f}, 0.09f, 0.26f, {kLemon, Pattern::Glow, kOrange}, {-90, 0, 0});
    m.Mirror([&] { m.Ellipsoid({0.17f, 0.14f, -0.08f}, {0.07f, 0.025f, 0.14f}, kCoral, {0, -25, 0}); });
}

struct ShoeKind {
    const char* name;
    void (*sculpt)(ModelBuilder&);
};

// Names become part of the registered path, so renaming an entry changes what callers must ask
// for.
constexpr ShoeKind kShoes[] = {{"sneakers", Sneakers}, {"wellies", Wellies}, {"skates", Skates}, {"springs", Springs},
                               {"flippers", Flippers}, {"moon", Moon},       {"winged", Winged}, {"rocket", Rocket}};

Template Single(const ShoeKind& kind, float side) {
    return Template(side < 0 ? "LeftShoe" : "RightShoe", [&kind, side](SceneObject& shoe) {
        Show(shoe, [&](ModelBuilder& m) {
            // side must be -1 or 1, as it is also the x scale: -1 mirrors the shoe, and any other
            // size would stretch or squash it.
            const auto mirrored = m.At({}, {}, Vec3(side, 1, 1));
            kind.sculpt(m);
        });
    });
}

}  // namespace

Model Sneaker() { return MakeModel(Sneakers); }

void RegisterShoes() {
    for (const ShoeKind& kind : kShoes) {
        const auto pair = [&kind](SceneObject& object) {
            for (float side : kSides) {
                Instantiate(Single(kind, side), &object)
                    .SetLocalPosition({side * 0.22f, 0, 0})
                    .SetLocalEuler({0, side * 8, 0});
            }
            // Left comes first, then right.
            object.Add<ShoeModel>({Single(kind, -1), Single(kind, 1)});
        };
        RegisterItem(fmt::format("shoes/{}", kind.name), pair, {.yaw = 42, .pitch = 20});
    }
}

}  // namespace Models
