/*
 * Builds the collectable models straight from primitives: each function fills a fresh ModelBuilder
 * and returns what Build makes of it, with no registration and no shared state.
 */
#include "content/models/items/pickups.h"

#include "content/models/rig.h"

namespace Models {

Model Coin() {
    ModelBuilder m;
    // A cylinder stands along y, so the quarter turn about x makes the faces look along z.
    m.Cylinder({}, 0.4f, 0.12f, 0xFFB515, 0.04f, {90, 0, 0});
    m.Ring({}, {0.39f, 0.39f}, 0.04f, 0.18f, 0xFFDF45, {90, 0, 0});
    m.Part(Primitive::Star, {}, {0.6f, 0.6f, 0.44f}, 0xFFF08A);
    return m.Build();
}

Model Diamond() {
    ModelBuilder m;
    m.Gem({}, 0.46f, 0.76f, 0x45D8FF, {0, 10, 0});
    return m.Build();
}

Model Cup() {
    ModelBuilder m;
    m.Ellipsoid({0, 0.2f, 0}, {0.42f, 0.45f, 0.42f}, kGold);
    m.Cylinder({0, 0.46f, 0}, 0.45f, 0.48f, kGold);
    m.Cylinder({0, 0.68f, 0}, 0.5f, 0.1f, 0xFFE265, 0.05f);
    m.Cylinder({0, -0.38f, 0}, 0.1f, 0.4f, kGold);
    m.Cylinder({0, -0.62f, 0}, 0.36f, 0.22f, 0xE88A1C, 0.06f);
    for (float side : kSides) {
        m.Ring({side * 0.5f, 0.3f, 0}, {0.24f, 0.26f}, 0.045f, 0.12f, kGold, {90, 0, 0});
        m.Star({0, 0.34f, side * 0.45f}, 0.2f, kSnow);
    }
    return m.Build();
}

Model GoldBrick() {
    ModelBuilder m;
    for (Vec3 at : {Vec3(-0.43f, 0.2f, 0), Vec3(0.43f, 0.2f, 0), Vec3(0, 0.6f, 0)}) {
        const auto bar = m.At(at);
        m.Box({0, -0.05f, 0}, {0.8f, 0.3f, 1.3f}, 0xFFB515, 0.07f);
        m.Box({0, 0.08f, 0}, {0.68f, 0.26f, 1.18f}, 0xFFD83C, 0.08f);
    }
    // The upper brick's top is 0.6 + 0.08 + 0.13 = 0.81, where the star is laid flat, facing up.
    m.Star({0, 0.81f, 0}, 0.24f, 0xFFF6B0, {-90, 0, 0});
    return m.Build();
}

Model GiftBox() {
    ModelBuilder m;
    m.Box({0, -0.15f, 0}, {0.86f, 0.7f, 0.86f}, kCoral, 0.08f);
    m.Box({0, 0.22f, 0}, {1, 0.24f, 1}, 0xFF7F96, 0.08f);
    // Ribbons are 0.03 deeper than the box and lid, which keeps them from sharing a surface; the
    // two yaws make the cross.
    for (float yaw : {0.0f, 90.0f}) {
        m.Box({0, -0.15f, 0}, {0.2f, 0.72f, 0.89f}, kLemon, 0.03f, {0, yaw, 0});
        m.Box({0, 0.22f, 0}, {0.2f, 0.27f, 1.03f}, kLemon, 0.05f, {0, yaw, 0});
    }
    m.Mirror([&] { m.Ring({0.22f, 0.5f, 0}, {0.2f, 0.11f}, 0.05f, 0.2f, kLemon, {-62, 90, 90}); });
    m.Sphere({0, 0.4f, 0}, 0.11f, kGold);
    return m.Build();
}

}  // namespace Models
