/*
 * Sculpts three eggs from primitive shapes and registers them under numbered names, each sculptor
 * starting from one shared shell whose size the decorations are placed against.
 */
#include "content/models/items/eggs.h"

#include <fmt/format.h>

#include "content/models/registration.h"
#include "content/models/rig.h"

namespace Models {
namespace {

// The centre sits one vertical radius up, so the shell runs from y = 0 to 1.28 and stands on the
// origin.
void Shell(ModelBuilder& m, const Material& material) { m.Ellipsoid({0, 0.64f, 0}, {0.5f, 0.64f, 0.5f}, material); }

void Meadow(ModelBuilder& m) {
    Shell(m, {kCream, Pattern::Dots, kLeaf, 2.6f});
    m.Torus({0, 0.14f, 0}, 0.42f, 0.14f, {0xC98850, Pattern::Stripes, kBiscuit, 6});
    m.Mirror([&] { m.Ellipsoid({0.14f, 1.36f, 0}, {0.17f, 0.075f, 0.09f}, 0x4FD04A, {0, 0, 30}); });
}

void Ocean(ModelBuilder& m) {
    Shell(m, {0x2E9BF5, Pattern::Bands, 0x9BE9FF, 3});
    m.Mirror([&] {
        for (int i = 0; i < 3; ++i) {
            const auto fin = m.At({0.42f, 0.55f, 0}, {0, 0, 45 - i * 32});
            m.Ellipsoid({0.14f, 0, 0}, {0.19f, 0.07f, 0.04f}, kMint);
        }
    });
    m.Star({0.08f, 0.62f, 0.49f}, 0.2f, kOrange, {0, 8, 15});
    m.Sphere({0, 1.33f, 0}, 0.1f, kSnow);
}

void Cosmic(ModelBuilder& m) {
    Shell(m, {0x5540C8, Pattern::Dots, 0xB592FF, 5});
    m.Ring({0, 0.6f, 0}, {0.68f, 0.68f}, 0.07f, 0.05f, kGold, {12, 0, 16});
    m.Star({0, 1.42f, 0}, 0.22f, kLemon);
    m.Star({0.1f, 0.85f, 0.46f}, 0.13f, kLemon, {-18, 10, 0});
}

}  // namespace

void RegisterEggs() {
    int number = 0;
    // The position in this list is the id: Meadow is 0, Ocean 1 and Cosmic 2, so new eggs go at
    // the end.
    for (auto sculpt : {Meadow, Ocean, Cosmic}) {
        RegisterItem(fmt::format("eggs/{}", number++), [sculpt](SceneObject& egg) { Show(egg, sculpt); }, {.yaw = 8});
    }
}

}  // namespace Models
