#include "content/models/pictures/icons.h"

#include "content/models/items/pickups.h"
#include "content/models/items/shoes.h"
#include "content/models/pets/companions.h"
#include "content/models/registration.h"
#include "content/models/runner/runner.h"
#include "content/models/runner/skins.h"
#include "engine/scene/resources.h"

namespace Models {
namespace {

/// Of a picture 128 across, for an edge of about two pixels on a button.
constexpr float kOutline = 4;

void ShoppingBag(ModelBuilder& m) {
    m.Box({0, -0.1f, 0}, {1.16f, 1.04f, 0.6f}, kPink, 0.12f);
    for (float z : kSides) m.Ring({0, 0.42f, z * 0.16f}, {0.3f, 0.42f}, 0.045f, 0.12f, kSnow, {90, 0, 0});
    m.Star({0, -0.1f, 0.31f}, 0.36f, kLemon);
}

void Crest(ModelBuilder& m) {
    for (const auto& [scale, color] : {std::pair{1.0f, kSnow}, std::pair{0.8f, 0x2EB0FFu}}) {
        const auto layer = m.At({0, 0, (1 - scale) * 0.4f}, {}, scale);
        m.Box({0, 0.28f, 0}, {1.2f, 0.7f, 0.2f}, color, 0.09f);
        m.Part(Primitive::Slice, {0, -0.34f, 0}, {1.2f, 0.86f, 0.2f}, color, 0.07f);
    }
    m.Star({0, 0, 0.18f}, 0.33f, kLemon);
}

void Spring(ModelBuilder& m) {
    const auto tilted = m.At({}, {0, 0, 14});
    for (int i = 0; i < 4; ++i) m.Torus({0, -0.45f + i * 0.25f, 0}, 0.42f, 0.07f, kSnow, {10, 0, i % 2 ? 12 : -12});
    m.Cylinder({0, 0.56f, 0}, 0.58f, 0.26f, kLemon);
    m.Cylinder({0, -0.66f, 0}, 0.58f, 0.2f, kLemon);
}

void UpArrow(ModelBuilder& m, Color color) {
    m.Prism({0, 0.35f, 0}, {1.35f, 0.75f, 0.34f}, color);
    m.Box({0, -0.28f, 0}, {0.58f, 0.8f, 0.34f}, color, 0.08f);
}

void Evolve(ModelBuilder& m) {
    UpArrow(m, kLeaf);
    for (float x : kSides) m.Star({x * 0.6f, -0.35f + x * 0.12f, 0.1f}, 0.25f, kLemon);
}

void Shirt(ModelBuilder& m) {
    m.Box({}, {0.86f, 1.1f, 0.3f}, kSky, 0.12f);
    m.Mirror([&] { m.Box({0.52f, 0.26f, 0}, {0.56f, 0.38f, 0.28f}, kPink, 0.1f, {0, 0, -38}); });
    m.Slice({0, 0.57f, 0.03f}, 0.22f, 0.3f, kSnow);
    m.Star({0, -0.08f, 0.15f}, 0.25f, kLemon);
}

void Stairs(ModelBuilder& m) {
    for (int i = 0; i < 3; ++i) m.Box({0.5f - i * 0.5f, i * 0.22f, 0}, {0.52f, 0.44f + i * 0.44f, 0.8f}, kCandy[i], 0.08f);
}

void Sticker(const char* name, std::function<Model()> build, float yaw, float pitch = 8) {
    RegisterIcon(fmt::format("icons/{}", name), std::move(build), {.yaw = yaw, .pitch = pitch, .outline = kOutline});
}

void SculptedSticker(const char* name, Sculpt sculpt, float yaw, float pitch = 8) {
    Sticker(name, [sculpt = std::move(sculpt)] { return MakeModel(sculpt); }, yaw, pitch);
}

void ItemSticker(const char* name, const char* item, float yaw, float pitch = 8) {
    Sticker(name, [item] { return Still([item](SceneObject& object) { Resources::Load<Template>(item).Fill(object); }); },
            yaw, pitch);
}

}  // namespace

void RegisterIcons() {
    Sticker("coin", Coin, 14);
    Sticker("diamond", Diamond, 0);
    Sticker("cup", Cup, 0);
    Sticker("gift", GiftBox, 24, 18);
    Sticker("gold_brick", GoldBrick, 28, 24);
    Sticker("shoes", Sneaker, 55, 14);
    Sticker("pets", [] { return CompanionFigure("duckling"); }, 14);
    Sticker("mascot", [] { return PosedMascot(Skins().front().look, "Wave", 0.08f); }, 14, 5);
    Sticker("skins", [] { return Still([](SceneObject& neck) { BuildMascotHead(neck, SkinLook("queenie")); }); }, 12);
    SculptedSticker("jetpack", [](ModelBuilder& m) { m.Add(Jetpack(), {}, {0, 180, -20}); }, 10);
    SculptedSticker("shop", ShoppingBag, 24, 18);
    SculptedSticker("shield", Crest, 12);
    SculptedSticker("double_jump", Spring, 0);
    SculptedSticker("jump_power", [](ModelBuilder& m) { UpArrow(m, kOrange); }, 16);
    SculptedSticker("evolve", Evolve, 14);
    SculptedSticker("life", [](ModelBuilder& m) { m.Heart({}, 0.5f, 0xFF4F6A); }, 10);
    SculptedSticker("wardrobe", Shirt, 12);
    SculptedSticker("stairs", Stairs, 24, 18);
    ItemSticker("egg", "eggs/0/model", 8);
    ItemSticker("wings", "wings/feather/model", 0);
    ItemSticker("keyboard", "keyboards/classic/model", 16, 45);
}

}  // namespace Models
