/*
 * Builds the models of the wardrobe's wearables and characters, and lists them by name in two
 * tables. Each wearable has one function that fills an object placed at an equip point, and small
 * templates adapt the mascot's headgear, back pieces and pairs of shoes to that same signature.
 * Shoes also carry a component that moves each one to its foot. The tables' names are what the
 * catalogue matches its records against, so a rename here must be made in those records too.
 */
#include "content/wardrobe/wearables.h"

#include "accessory/character_equip_system.h"
#include "content/models/runner/outfits.h"

namespace Wardrobe {
namespace {

using namespace Models;
using Dress = void (*)(SceneObject&, const MascotLook&);

// Borrowed mascot pieces take these colours whatever character wears them.
constexpr MascotLook kTrim{.suit = kViolet, .accent = kCoral};

template <Dress headgear>
void Hat(SceneObject& item) {
    // The equip point is the top of the head, so the piece is lowered by 0.47 to fit around it.
    headgear(item.AddChild("Fit", Vec3{0, -0.47f, 0}), kTrim);
}

template <Dress back>
void OnBack(SceneObject& item) {
    back(item, kTrim);
}

void DuckRing(SceneObject& item) {
    Show(item, [](ModelBuilder& m) {
        m.Torus({0, 0.03f, 0}, 0.39f, 0.12f, kLemon);
        m.Sphere({0, 0.2f, 0.5f}, 0.14f, kLemon);
        m.Ellipsoid({0, 0.17f, 0.65f}, {0.08f, 0.035f, 0.08f}, kOrange);
        Eyes(m, {0.06f, 0.25f, 0.62f}, 0.03f);
        m.Cone({0, 0.14f, -0.5f}, 0.09f, 0.2f, kLemon, {-40, 0, 0});
    });
}

void Tutu(SceneObject& item) {
    Show(item, [](ModelBuilder& m) {
        m.Ring({0, 0.07f, 0}, {0.33f, 0.3f}, 0.045f, 0.1f, kSnow);
        for (int i = 0; i < 12; ++i) {
            // Twelve petals at 30 degrees close the circle, and the even count keeps the two pinks
            // alternating where it meets. The result of At is held for one pass, so the turns
            // don't add up.
            const auto petal = m.At({}, {0, i * 30, 0});
            m.Ellipsoid({0, -0.02f, 0.42f}, {0.14f, 0.04f, 0.19f}, i % 2 ? kPink : 0xFFC2DE, {24, 0, 0});
        }
    });
}

void Armour(SceneObject& item) {
    Show(item, [](ModelBuilder& m) {
        m.Box({0, 0.15f, 0}, {0.7f, 0.42f, 0.68f}, kSteel, 0.2f);
        m.Star({0, 0.17f, 0.35f}, 0.14f, kGold);
        m.Mirror([&] { m.Ellipsoid({0.35f, 0.34f, 0}, {0.17f, 0.1f, 0.17f}, kGold, {0, 0, -25}); });
    });
}

void Drum(SceneObject& item) {
    Show(item, [](ModelBuilder& m) {
        m.Ring({0, 0.08f, 0}, {0.34f, 0.31f}, 0.03f, 0.08f, kSnow);
        // Held to the end of the function, so the shell, skin and rims tilt together while the
        // belt above stays level.
        const auto tilted = m.At({0, 0.03f, 0.5f}, {22, 0, 0});
        m.Cylinder({}, 0.22f, 0.24f, {kCoral, Pattern::Cane, kSnow, 5}, 0.02f);
        m.Cylinder({0, 0.11f, 0}, 0.21f, 0.05f, kCream, 0.02f);
        for (const float y : kSides) m.Torus({0, y * 0.11f, 0}, 0.22f, 0.025f, kGold);
    });
}

// One model serves both hands, so each is the same from left and right.

void BoxingGlove(SceneObject& item) {
    Show(item, [](ModelBuilder& m) {
        m.Ellipsoid({0, -0.05f, 0}, {0.18f, 0.2f, 0.19f}, 0xF0404C);
        m.Sphere({0, 0, 0.16f}, 0.08f, 0xF0404C);
        m.Cylinder({0, 0.13f, 0}, 0.135f, 0.1f, kSnow, 0.03f);
    });
}

void PomPom(SceneObject& item) {
    Show(item, [](ModelBuilder& m) {
        for (int i = 0; i < 14; ++i) {
            // Turns of 137 degrees, close to the golden angle, scatter the tufts without rows,
            // while the pitch runs from 20 to 163.
            const auto tuft = m.At({0, -0.04f, 0}, {20 + i * 11, i * 137, 0});
            m.Sphere({0, 0.14f, 0}, 0.095f, i % 2 ? kPink : kLemon);
        }
    });
}

void Lollipop(SceneObject& item) {
    Show(item, [](ModelBuilder& m) {
        const auto held = m.At({}, {58, 0, 0});
        m.Rod({0, -0.15f, 0}, {0, 0.35f, 0}, 0.025f, kSnow);
        // The disc reaches down to 0.48 - 0.19 = 0.29, so it covers the stick's end at 0.35.
        m.Cylinder({0, 0.48f, 0}, 0.19f, 0.08f, {kMint, Pattern::Swirl, kSnow, 3}, 0.035f, {90, 0, 0});
    });
}

void StarWand(SceneObject& item) {
    Show(item, [](ModelBuilder& m) {
        const auto held = m.At({}, {58, 0, 0});
        m.Rod({0, -0.15f, 0}, {0, 0.38f, 0}, 0.028f, kViolet);
        // Tilting back 40 of the wand's 58 degrees leaves the star at 18.
        m.Star({0, 0.5f, 0}, 0.19f, kGold, {-40, 0, 0});
    });
}

/// Footwear hangs from the hips like any body item, so this keeps each shoe on its own foot.
class ShoeFollower final : public Component {
public:
    // Keeps the pointer and not a copy, so pass a string literal or something that lives as long.
    explicit ShoeFollower(const char* boneName) : _boneName(boneName) {}

private:
    void OnCreate() override {
        const auto* wearer = Object().GetInParents<AccessorySystem::CharacterEquipSystem>();
        // Without a wearer, as in an item's own icon, the foot stays null and the shoe rests where
        // Pair put it.
        _foot = wearer ? wearer->Object().FindDescendant(_boneName) : nullptr;
    }
    void OnAfterFrame() override {
        if (_foot) Object().SetPosition(_foot->Position()).SetRotation(_foot->Rotation());
    }

    const char* _boneName;
    Ref<SceneObject> _foot;
};

template <void (*shoe)(ModelBuilder&)>
void Pair(SceneObject& item) {
    AddBone(item, "LeftShoe", {-0.17f, -0.29f, 0}, shoe).Add<ShoeFollower>("LeftFoot");
    AddBone(item, "RightShoe", {0.17f, -0.29f, 0}, shoe).Add<ShoeFollower>("RightFoot");
}

void Boot(ModelBuilder& m, Color color) { m.Box({0, 0, 0.05f}, {0.29f, 0.24f, 0.41f}, color, 0.09f); }

void Flipper(ModelBuilder& m) {
    Boot(m, kLeaf);
    for (int toe = -1; toe <= 1; ++toe) {
        m.Ellipsoid({toe * 0.08f, -0.07f, 0.34f}, {0.08f, 0.035f, 0.22f}, 0x3BC860, {0, toe * 12, 0});
    }
}

void BunnySlipper(ModelBuilder& m) {
    Boot(m, kSnow);
    m.Sphere({0, 0, 0.26f}, 0.035f, kPink);
    Eyes(m, {0.07f, 0.055f, 0.245f}, 0.03f);
    m.Mirror([&] { m.Ellipsoid({0.07f, 0.2f, 0.17f}, {0.04f, 0.12f, 0.025f}, kPink, {0, 0, -14}); });
}

void Skate(ModelBuilder& m) {
    Boot(m, kPink);
    m.Cylinder({0, 0.12f, 0}, 0.135f, 0.08f, kSnow, 0.03f);
    // Two wheels a side, mirrored, make four; the roll of 90 degrees lays their axles across the
    // shoe.
    m.Mirror([&] {
        for (const float z : {-0.07f, 0.17f}) m.Cylinder({0.15f, -0.045f, z}, 0.07f, 0.06f, kLemon, 0.02f, {0, 0, 90});
    });
}

void RocketBoot(ModelBuilder& m) {
    Boot(m, kSteel);
    m.Cylinder({0, 0.13f, 0}, 0.14f, 0.12f, kSky, 0.03f);
    m.Cone({0, 0, 0.3f}, 0.1f, 0.16f, kCoral, {90, 0, 0});
    m.Cone({0, 0, -0.26f}, 0.08f, 0.24f, Material::Glow(kOrange), {-90, 0, 0});
}

// Degrees of yaw for an icon; 200 is a half turn plus 20, which shows a back piece at a slant.
constexpr float kFromBehind = 200;
constexpr float kFromTheSide = 55;

// An entry without a third value keeps the default yaw of 18.
constexpr Wearable kWearables[] = {
    {"party_hat", Hat<Headgear::PartyHat>},
    {"crown", Hat<Headgear::Crown>},
    {"top_hat", Hat<Headgear::TopHat>},
    {"wizard_hat", Hat<Headgear::WizardHat>},
    {"duck_ring", DuckRing, 35},
    {"tutu", Tutu},
    {"armour", Armour},
    {"drum", Drum, 35},
    {"boxing_gloves", BoxingGlove, kFromTheSide},
    {"pom_poms", PomPom},
    {"lollipops", Lollipop, 150},
    {"star_wands", StarWand, 35},
    {"flippers", Pair<Flipper>, 35},
    {"bunny_slippers", Pair<BunnySlipper>},
    {"skates", Pair<Skate>, kFromTheSide},
    {"rocket_boots", Pair<RocketBoot>, kFromTheSide},
    {"star_pack", OnBack<Backs::StarPack>, kFromBehind},
    {"cape", OnBack<Backs::Cape>, kFromBehind},
    {"air_tanks", OnBack<Backs::AirTanks>, kFromBehind},
    {"daisy", OnBack<Backs::Flower>, kFromBehind},
};

constexpr Character kCharacters[] = {
    {"pip", {0xFFAE38, 0x1FC7C0, Headgear::Aviator}},
    {"cocoa", {0xC98850, kCoral, Headgear::BearEars, Backs::Bobtail}},
    {"whiskers", {0xDAD4EE, 0x2EB8F5, Headgear::CatEars, Backs::LongTail}},
    {"beats", {kMint, kViolet, Headgear::Headphones}},
};

}  // namespace

// The span views a static table, so pointers to its entries stay valid for the whole run.
std::span<const Wearable> Wearables() { return kWearables; }

std::span<const Character> Characters() { return kCharacters; }

}  // namespace Wardrobe
