/*
 * Sculpts six toy keyboards and registers each by name. Every sculptor starts with Case; Rows
 * hands eight key positions to a lambda that draws one key, and SpaceBar fills the front where a
 * design wants one. Keys and bars are placed from kDeck, the top of the case, so changing it moves
 * them together.
 */
#include "content/models/items/keyboards.h"

#include <fmt/format.h>

#include "content/models/registration.h"
#include "content/models/rig.h"

namespace Models {
namespace {

constexpr float kDeck = 0.22f;

void Case(ModelBuilder& m, const Material& material, float bevel) {
    m.Box({0, kDeck / 2, 0}, {1.9f, kDeck, 1.35f}, material, bevel);
}

/// Calls `key(place, number)` for two rows of four; the front of the case is left for a space bar.
template <class Key>
void Rows(Key key) {
    // Number 6 gives row 1 and column 2, hence x = -0.63 + 2 * 0.42 = 0.21 and z = 0; numbers 0 to
    // 3 form the back row.
    for (int i = 0; i < 8; ++i) {
        const int row = i / 4;
        key(Vec3(-0.63f + i % 4 * 0.42f, kDeck, -0.4f + row * 0.4f), i);
    }
}

void SpaceBar(ModelBuilder& m, const Material& material, float bevel) {
    // Spans 0.17 to 0.37 in height, so its foot is sunk 0.05 into the case and no gap shows.
    m.Box({0, kDeck + 0.05f, 0.42f}, {1.2f, 0.2f, 0.28f}, material, bevel);
}

void Typewriter(ModelBuilder& m) {
    Case(m, 0x2E9C96, 0.1f);
    m.Cylinder({0, 0.45f, -0.78f}, 0.17f, 2.1f, 0x40307E, 0.06f, {0, 0, 90});
    m.Box({0, 0.8f, -0.88f}, {1.2f, 0.75f, 0.03f}, kSnow, 0.01f, {-12, 0, 0});
    Rows([&](Vec3 at, int) {
        m.Cylinder(at + Vec3(0, 0.06f, 0), 0.04f, 0.14f, kSteel, 0.01f);
        m.Cylinder(at + Vec3(0, 0.15f, 0), 0.16f, 0.07f, kCream, 0.03f);
    });
    SpaceBar(m, 0x40307E, 0.05f);
}

void Bubble(ModelBuilder& m) {
    Case(m, 0xFFD0E6, 0.11f);
    Rows([&](Vec3 at, int i) { m.Sphere(at, 0.19f, kCandy[i % 5]); });
    m.Capsule({0, kDeck, 0.42f}, 0.16f, 1.3f, kSky, {0, 0, 90});
}

void Wood(ModelBuilder& m) {
    Case(m, {0xA8683C, Pattern::Planks, 0x8A5028, 2}, 0.04f);
    for (int i = 0; i < 5; ++i) {
        const Vec3 at{-0.7f + i * 0.35f, kDeck + 0.07f, 0};
        m.Box(at, {0.29f, 0.16f, 1.2f - i * 0.12f}, i % 2 ? kBiscuit : 0xFFD9A0, 0.04f);
        // Pegs move in as bars shorten and stay 0.15 from each end: 0.6 - 0.45 on the first bar,
        // 0.36 - 0.21 on the last.
        for (float z : kSides) m.Sphere(at + Vec3(0, 0.07f, z * (0.45f - i * 0.06f)), 0.04f, 0x7A4024);
    }
}

void Classic(ModelBuilder& m) {
    Case(m, 0x8F9CD0, 0.08f);
    Rows([&](Vec3 at, int i) {
        m.Box(at + Vec3(0, 0.06f, 0), {0.35f, 0.22f, 0.33f}, i == 3 ? kOrange : kSnow, 0.06f);
    });
    SpaceBar(m, kSnow, 0.06f);
}

void Arcade(ModelBuilder& m) {
    Case(m, 0x40307E, 0.07f);
    m.Cylinder({0.55f, kDeck, 0}, 0.25f, 0.08f, kSteel, 0.03f);
    m.Rod({0.55f, kDeck, 0}, {0.6f, 0.7f, 0}, 0.05f, kSteel);
    m.Sphere({0.61f, 0.78f, 0}, 0.2f, kCoral);
    for (int i = 0; i < 4; ++i) {
        const int row = i / 2;
        const Vec3 at{-0.6f + i % 2 * 0.5f, kDeck, -0.27f + row * 0.54f};
        m.Cylinder(at, 0.22f, 0.08f, kSnow, 0.03f);
        // Uses indexes 1 to 4 of the five colours, so a fifth button would read past the array.
        m.Cylinder(at, 0.17f, 0.22f, kCandy[i + 1], 0.06f);
    }
}

void Gold(ModelBuilder& m) {
    Case(m, kGold, 0.08f);
    Rows([&](Vec3 at, int i) { m.Hexagon(at + Vec3(0, 0.06f, 0), 0.2f, 0.22f, i % 3 ? 0xFFF08A : 0x9BE9FF, 0.04f); });
    SpaceBar(m, 0xFFF08A, 0.05f);
    for (int i = -1; i <= 1; ++i) m.Star({i * 0.55f, i ? 0.5f : 0.62f, -0.72f}, i ? 0.2f : 0.32f, kGold);
}

}  // namespace

void RegisterKeyboards() {
    const std::pair<const char*, Sculpt> kinds[] = {{"typewriter", Typewriter}, {"bubble", Bubble}, {"wood", Wood},
                                                    {"classic", Classic},       {"arcade", Arcade}, {"gold", Gold}};
    for (const auto& kind : kinds) {
        // The table is local to this function, so the recipe keeps its own copy of the sculptor,
        // not a reference to the entry.
        RegisterItem(fmt::format("keyboards/{}", kind.first),
                     [sculpt = kind.second](SceneObject& object) { Show(object, sculpt); }, {.yaw = 16, .pitch = 42});
    }
}

}  // namespace Models
