/*
 * Sculpts small models and registers them, together with existing items, as sprites under
 * "icons/". Three helpers lead to the same registration: one takes a function that returns a
 * model, one wraps a sculpting function, and one fills a scene object from a registered template.
 * Registration stores closures that build the models, and the yaw and pitch given with each choose
 * the angle it is seen from.
 */
#include "content/models/pictures/icons.h"

#include <fmt/format.h>

#include "content/models/items/pickups.h"
#include "content/models/items/shoes.h"
#include "content/models/pets/companions.h"
#include "content/models/registration.h"
#include "content/models/runner/runner.h"
#include "content/models/runner/skins.h"
#include "engine/scene/resources.h"

namespace Models {
namespace {

void ShoppingBag(ModelBuilder& m) {
    m.Box({0, -0.1f, 0}, {1.16f, 1.04f, 0.6f}, kPink, 0.12f);
    for (float z : kSides) m.Ring({0, 0.42f, z * 0.16f}, {0.3f, 0.42f}, 0.045f, 0.12f, kSnow, {90, 0, 0});
    // The front face of the bag is at z = 0.3, so the star at 0.31 stands out of it.
    m.Star({0, -0.1f, 0.31f}, 0.36f, kLemon);
}

void Crest(ModelBuilder& m) {
    for (const auto& [scale, color] : {std::pair{1.0f, kSnow}, std::pair{0.8f, 0x2EB0FFu}}) {
        // The inner layer is 0.8 of the size and moved forward by 0.2 * 0.4 = 0.08. Its front lies
        // at 0.08 + 0.08 = 0.16, ahead of the outer layer's 0.1, which leaves a white rim around
        // it.
        const auto layer = m.At({0, 0, (1 - scale) * 0.4f}, {}, scale);
        m.Box({0, 0.28f, 0}, {1.2f, 0.7f, 0.2f}, color, 0.09f);
        m.Part(Primitive::Slice, {0, -0.34f, 0}, {1.2f, 0.86f, 0.2f}, color, 0.07f);
    }
    m.Star({0, 0, 0.18f}, 0.33f, kLemon);
}

void Spring(ModelBuilder& m) {
    const auto tilted = m.At({}, {0, 0, 14});
    // Alternate coils lean 12 degrees to opposite sides, which makes separate rings read as one
    // zigzag spring.
    for (int i = 0; i < 4; ++i) m.Torus({0, -0.45f + i * 0.25f, 0}, 0.42f, 0.07f, kSnow, {10, 0, i % 2 ? 12 : -12});
    m.Cylinder({0, 0.56f, 0}, 0.58f, 0.26f, kLemon);
    m.Cylinder({0, -0.66f, 0}, 0.58f, 0.2f, kLemon);
}

// The shaft's top at 0.12 runs into the head, whose base is at about -0.03, so no seam shows
// between them.
void UpArrow(ModelBuilder& m, Color color) {
    m.Prism({0, 0.35f, 0}, {1.35f, 0.75f, 0.34f}, color);
    m.Box({0, -0.28f, 0}, {0.58f, 0.8f, 0.34f}, color, 0.08f);
}

void Evolve(ModelBuilder& m) {
    UpArrow(m, kLeaf);
    // The side's sign also shifts the height, so the two stars sit unevenly, at -0.47 on the left
    // and -0.23 on the right.
    for (float x : kSides) m.Star({x * 0.6f, -0.35f + x * 0.12f, 0.1f}, 0.25f, kLemon);
}

void Shirt(ModelBuilder& m) {
    m.Box({}, {0.86f, 1.1f, 0.3f}, kSky, 0.12f);
    m.Mirror([&] { m.Box({0.52f, 0.26f, 0}, {0.56f, 0.38f, 0.28f}, kPink, 0.1f, {0, 0, -38}); });
    m.Slice({0, 0.57f, 0.03f}, 0.22f, 0.3f, kSnow);
    m.Star({0, -0.08f, 0.15f}, 0.25f, kLemon);
}

void Stairs(ModelBuilder& m) {
    // Height grows by 0.44 a step and the centre rises by half of that, so all three boxes share a
    // base at -0.22 while their tops are at 0.22, 0.66 and 1.1.
    for (int i = 0; i < 3; ++i)
        m.Box({0.5f - i * 0.5f, i * 0.22f, 0}, {0.52f, 0.44f + i * 0.44f, 0.8f}, kCandy[i], 0.08f);
}

void Cloud(ModelBuilder& m) {
    const Material vapour{kSnow, Pattern::Glow, 0xE6D8FA};
    m.Ellipsoid({0, 0.25f, 0}, {1.1f, 0.95f, 1}, vapour);
    m.Ellipsoid({0.2f, -0.25f, 0.5f}, {1.3f, 0.45f, 0.7f}, vapour);
    m.Mirror([&] {
        m.Ellipsoid({1.15f, 0, 0.1f}, {0.9f, 0.66f, 0.7f}, vapour);
        m.Ellipsoid({1.95f, -0.23f, 0}, {0.63f, 0.38f, 0.5f}, vapour);
    });
}

/// The mascot in mid-jump, with a friend and something to jump for.
void Leap(ModelBuilder& m) {
    m.Add(PosedMascot(Skins().front().look, "Jump", 0.5f), {}, {0, 0, -7});
    m.Add(CompanionFigure("duckling"), {1.2f, 0.55f, 0}, {0, -22, 10}, 0.8f);
    m.Add(Coin(), {-1.15f, 1.75f, 0}, {0, 30, 12}, 0.62f);
    m.Add(Diamond(), {-1.15f, 0.5f, 0}, {0, 0, -14}, 0.55f);
    m.Star({1.1f, 1.85f, 0}, 0.2f, kLemon, {0, 0, 20});
}

void Icon(const char* name, std::function<Model()> build, float yaw, float pitch = 8) {
    RegisterIcon(fmt::format("icons/{}", name), std::move(build), {.yaw = yaw, .pitch = pitch});
}

// The closure owns its copy of the sculpting function, so it can run after this call has returned.
void SculptedIcon(const char* name, Sculpt sculpt, float yaw, float pitch = 8) {
    Icon(
        name, [sculpt = std::move(sculpt)] { return MakeModel(sculpt); }, yaw, pitch);
}

// The item's path is kept as a bare pointer and has to outlive the registration, which string
// literals do. The template is loaded when the icon is built, so it need not be registered before
// this call.
void ItemIcon(const char* name, const char* item, float yaw, float pitch = 8) {
    Icon(
        name, [item] { return Still([item](SceneObject& object) { Resources::Load<Template>(item).Fill(object); }); },
        yaw, pitch);
}

}  // namespace

void RegisterIcons() {
    Icon("coin", Coin, 14);
    Icon("diamond", Diamond, 0);
    Icon("cup", Cup, 0);
    Icon("gift", GiftBox, 24, 18);
    Icon("gold_brick", GoldBrick, 28, 24);
    Icon("shoes", Sneaker, 55, 14);
    Icon(
        "pets", [] { return CompanionFigure("duckling"); }, 14);
    Icon(
        "mascot", [] { return PosedMascot(Skins().front().look, "Wave", 0.08f); }, 14, 5);
    // The head is built on an otherwise empty object that stands in for the neck, so no body
    // appears.
    Icon(
        "skins", [] { return Still([](SceneObject& neck) { BuildMascotHead(neck, SkinLook("queenie")); }); }, 12);
    SculptedIcon(
        "jetpack",
        [](ModelBuilder& m) {
            m.Add(Jetpack(), {}, {0, 180, -20});
        },
        10);
    SculptedIcon("shop", ShoppingBag, 24, 18);
    SculptedIcon("shield", Crest, 12);
    SculptedIcon("double_jump", Spring, 0);
    SculptedIcon(
        "jump_power", [](ModelBuilder& m) { UpArrow(m, kOrange); }, 16);
    SculptedIcon("evolve", Evolve, 14);
    SculptedIcon(
        "life", [](ModelBuilder& m) { m.Heart({}, 0.5f, 0xFF4F6A); }, 10);
    SculptedIcon("wardrobe", Shirt, 12);
    SculptedIcon("stairs", Stairs, 24, 18);
    SculptedIcon("leap", Leap, 8, 4);
    // Registered directly because it needs a wide picture, and the helpers leave the size at its
    // default.
    RegisterIcon("icons/cloud", [] { return MakeModel(Cloud); }, {.size = {300, 130}, .yaw = 0, .pitch = 0});
    ItemIcon("egg", "eggs/0/model", 8);
    ItemIcon("wings", "wings/feather/model", 0);
    // The steep pitch looks down onto the keys, which would be hidden from the usual 8 degrees.
    ItemIcon("keyboard", "keyboards/classic/model", 16, 45);
}

}  // namespace Models
