/*
 * Sculpts a small diorama for each map in a table and registers it as that map's picture, with a
 * matching sky colour that can be looked up by name. Every scene is built in plain coordinates
 * under a mirroring transform set by the registration loop, and one shared camera views them all.
 * Most scenes start from the same slab of ground, whose top is at y = 0, and then add props,
 * visitors and items. Transforms last as long as the object returned by At, so scopes decide which
 * parts move together.
 */
#include "content/models/pictures/map_pictures.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/models/items/pickups.h"
#include "content/models/pets/companions.h"
#include "content/models/props/props.h"
#include "content/models/registration.h"
#include "content/models/runner/skins.h"

namespace Models {
namespace {

// A diorama is seen from +z and a little to the right, and is mirrored when it is photographed: +x is on the right.

constexpr std::uint32_t kInk = 0x35225E;
constexpr std::uint32_t kBerry = 0xFF4F5A;

// A block 1 high centred at -0.5, so its top is at y = 0 and things are placed on it by their
// base. It reaches 1.85 from the centre each way.
void Ground(ModelBuilder& m, Color top, Color side) {
    m.Box({0, -0.5f, 0}, {3.7f, 1, 3.7f}, {side, Pattern::Icing, top, 1.4f}, 0.25f);
}

// The turn of 28 degrees faces the figure almost straight at the camera, whose bearing is
// atan(5.15 / 8.95), about 30 degrees. Other turns of 25 to 30 degrees in these scenes have the
// same effect.
void Visitor(ModelBuilder& m, Vec3 at, std::string_view skin, float scale, std::string_view state = "Wave") {
    m.Add(PosedMascot(SkinLook(skin), state, 0.4f), at, {0, 28, 0}, scale);
}

void Tree(ModelBuilder& m, Vec3 at, float scale) {
    const auto placed = m.At(at, {}, scale);
    m.Cylinder({0, 0.4f, 0}, 0.13f, 0.8f, 0xA8683C);
    m.Sphere({0, 1.1f, 0}, 0.55f, 0x3FC456);
    m.Sphere({0.35f, 0.85f, 0.2f}, 0.35f, 0x62D85A);
}

void Cactus(ModelBuilder& m, Vec3 at, float scale) {
    const auto placed = m.At(at, {0, 30, 0}, scale);
    m.Capsule({0, 0.7f, 0}, 0.24f, 1.6f, 0x30B070);
    // One lying capsule passes through the trunk and forms the lower part of both arms; the
    // mirrored pair below turns them upwards.
    m.Capsule({0, 0.65f, 0}, 0.14f, 1.1f, 0x30B070, {0, 0, 90});
    m.Mirror([&] { m.Capsule({0.45f, 0.88f, 0}, 0.14f, 0.7f, 0x30B070); });
}

// Measured at full size and then scaled to 0.32, so the pole of 3.2 ends up about 1 high.
void Flag(ModelBuilder& m, Vec3 at, Color color) {
    const auto placed = m.At(at, {0, 30, 0}, 0.32f);
    m.Cylinder({0, 1.6f, 0}, 0.1f, 3.2f, kSnow, 0.03f);
    m.Sphere({0, 3.3f, 0}, 0.2f, kGold);
    m.Box({0.75f, 2.6f, 0}, {1.5f, 1, 0.1f}, color, 0.05f);
    m.Star({0.75f, 2.6f, 0.06f}, 0.35f, Material::Glow(kSnow));
}

// Mirrors about x = 0 of the transform in force, so the caller must first set one centred on the
// face. The pupil reaches 0.13 + 0.09 = 0.22 forward, past the eyeball's 0.18, and so stays
// visible.
void GooglyEyes(ModelBuilder& m, Vec3 at) {
    m.Mirror([&] {
        m.Sphere(at, 0.18f, kSnow);
        m.Sphere(at + Vec3(0, 0, 0.13f), 0.09f, kInk);
    });
}

void Spire(ModelBuilder& m) {
    Ground(m, kLeaf, 0xC98850);
    // Each step's centre is at half its height, so all stand on the ground, with tops at 0.6, 1.2
    // and 1.8.
    for (int i = 0; i < 3; ++i)
        m.Box({0.9f - i * 0.95f, 0.3f + i * 0.3f, -0.9f}, {0.96f, 0.6f + i * 0.6f, 1.1f}, kCandy[i + 2]);
    // Planted at 1.8, the top of the highest step; the two have to change together.
    Flag(m, {-1, 1.8f, -0.9f}, 0xFF4F7A);
    Tree(m, {-1.25f, 0, 1.1f}, 0.9f);
    Visitor(m, {0.5f, 0, 0.9f}, "pip", 0.95f);
    m.Add(Coin(), {1.2f, 1.3f, -0.9f}, {0, 30, 0}, 0.9f);
}

void Quiz(ModelBuilder& m) {
    Ground(m, kLilac, 0x7B58D8);
    for (int i = 0; i < 3; ++i) {
        const auto door = m.At({-1.15f + i * 1.15f, 0.7f, -0.8f});
        m.Box({0, 0.05f, 0}, {1, 1.56f, 0.32f}, kSnow, 0.15f);
        // The coloured panel's front is at 0.08 + 0.14 = 0.22, ahead of the white frame's 0.16, so
        // the frame shows as a border.
        m.Box({0, 0, 0.08f}, {0.78f, 1.36f, 0.28f}, kCandy[i], 0.13f);
        m.Sphere({0.23f, 0, 0.26f}, 0.08f, kSnow);
    }
    Visitor(m, {-0.9f, 0, 1}, "confetti", 0.75f);
    const auto questionMark = m.At({0, 2.15f, -0.8f}, {0, 30, 0});
    Props::QuestionMark(m, kSnow);
}

void Worm(ModelBuilder& m) {
    Ground(m, 0xFFD9A0, 0xE07A48);
    for (int i = 0; i < 9; ++i) {
        // The sine gives the body its humps, and the last term lifts only the final two beads, by
        // 0.3 and 0.6, to lead up to the raised head. Bead 0 is at 0.35, bead 3 at about 0.85 and
        // bead 8 at about 1.33.
        const float height = 0.35f + std::abs(std::sin(i * 0.5f)) * 0.5f + std::max(i - 6, 0) * 0.3f;
        m.Sphere({-1.3f + i * 0.27f, height, -0.9f + i * 0.2f}, 0.4f, i % 2 ? kPink : 0xFFB0D4);
    }
    Cactus(m, {1.3f, 0, -1.2f}, 1);
    Cactus(m, {-1.2f, 0, 1.2f}, 0.6f);
    // Gives the head its own frame, so the eyes are mirrored about its middle and not about the
    // middle of the scene.
    const auto head = m.At({1, 1.9f, 0.85f}, {0, 25, 0});
    m.Sphere({}, 0.58f, kBerry);
    GooglyEyes(m, {0.22f, 0.16f, 0.45f});
    m.Ellipsoid({0, -0.2f, 0.53f}, {0.15f, 0.09f, 0.04f}, 0x7A2340);
}

void Concert(ModelBuilder& m) {
    Ground(m, 0x5A3CC0, 0x38257E);
    // The floor's top is at 0.02 + 0.05 = 0.07, which is the height at which the visitor stands.
    m.Box({0, 0.02f, 0}, {3.2f, 0.1f, 3.2f}, {0xFF6FD0, Pattern::Checker, 0x62E4FF, 1.25f}, 0.04f);
    m.Mirror([&] {
        m.Box({1.25f, 0.8f, -1.1f}, {0.84f, 1.6f, 0.7f}, 0x40307E);
        for (float y : {0.5f, 1.15f}) m.Torus({1.25f, y, -0.75f}, 0.2f, 0.09f, kLemon, {90, 0, 0});
    });
    m.Star({0, 2.1f, -1.1f}, 0.7f, kLemon, {0, 25, 10});
    Visitor(m, {0.2f, 0.07f, 0.6f}, "beats", 1);
}

void SeaFloor(ModelBuilder& m) {
    Ground(m, 0xFFE3A0, 0xE0A868);
    for (int i = 0; i < 6; ++i) {
        m.Ellipsoid({-1.4f + i % 2 * 0.25f, 0.3f + i * 0.25f, 1.2f}, {0.14f, 0.26f, 0.14f}, 0x30D090);
        // Bubbles grow as they rise, from a radius of 0.08 at height 0.8 to 0.17 at 2.55, and the
        // sine makes them drift sideways.
        m.Sphere({1.4f + 0.25f * std::sin(i * 2.3f), 0.8f + i * 0.35f, -1}, 0.08f + i * 0.018f, 0xD5F6FF);
    }
    m.Star({1.1f, 0.1f, 1.3f}, 0.4f, kOrange, {-75, 0, 0});
    const auto squid = m.At({0.1f, 1.25f, 0.1f}, {0, 30, 0});
    m.Ellipsoid({0, 0.4f, 0}, {0.66f, 0.8f, 0.62f}, 0xFF86B0);
    m.Cone({0, 1.1f, 0}, 0.62f, 0.72f, 0xFF86B0);
    GooglyEyes(m, {0.25f, 0.3f, 0.5f});
    for (int arm = 0; arm < 7; ++arm) {
        // Seven arms 51 degrees apart cover 357 degrees, near enough to a full turn. Along an arm
        // the sine peaks at the fifth bead, so the arm dips to about -0.85 and its tip curls up
        // again to -0.75.
        const auto turned = m.At({}, {0, arm * 51, 0});
        for (int i = 0; i < 7; ++i)
            m.Sphere({0.35f + i * 0.11f, -0.25f - std::sin(i * 0.36f) * 0.6f, 0}, 0.17f - i * 0.012f, 0xFF9CC0);
    }
}

void SnowVillage(ModelBuilder& m) {
    Ground(m, kSnow, 0x9CCFF5);
    for (int i = 0; i < 3; ++i) m.Cone({-0.5f, 0.75f + i * 0.6f, -0.6f}, 1.05f - i * 0.24f, 1.2f, 0x22B060);
    m.Star({-0.5f, 2.7f, -0.6f}, 0.35f, kGold, {0, 30, 0});
    for (int i = 0; i < 9; ++i) {
        // Baubles wind up the tree at a radius that shrinks from 0.92 to 0.36 as the cones narrow.
        // Taking the absolute cosine keeps them all on the front half, where the camera can see
        // them.
        const Vec3 out = Vec3(std::sin(i * 2.1f), 0, std::abs(std::cos(i * 2.1f))) * (0.92f - i * 0.07f);
        m.Sphere(Vec3(-0.5f, 0.5f + i * 0.18f, -0.6f) + out, 0.11f, i % 2 ? kBerry : kLemon);
    }
    m.Add(GiftBox(), {-0.7f, 0.38f, 1.15f}, {}, 0.76f);
    const auto snowman = m.At({1.15f, 0, 0.3f}, {0, 25, 0});
    m.Sphere({0, 0.42f, 0}, 0.5f, kSnow);
    m.Sphere({0, 1.1f, 0}, 0.36f, kSnow);
    m.Torus({0, 0.83f, 0}, 0.25f, 0.11f, kBerry);
    m.Cone({0, 1.08f, 0.45f}, 0.07f, 0.3f, kOrange, {90, 0, 0});
    m.Cone({0, 1.6f, 0}, 0.28f, 0.5f, kBerry);
    m.Mirror([&] { m.Sphere({0.13f, 1.2f, 0.31f}, 0.05f, kInk); });
}

void Sweets(ModelBuilder& m) {
    Ground(m, kPink, 0x7A4024);
    m.Cylinder({-0.9f, 0.9f, -0.3f}, 0.07f, 1.8f, kCream, 0.02f);
    m.Cylinder({-0.9f, 1.8f, -0.3f}, 0.8f, 0.32f, {0x30D0B0, Pattern::Swirl, kSnow, 1.25f}, 0.16f, {90, 30, 0});
    m.Torus({-1.1f, 0.1f, 1.2f}, 0.34f, 0.15f, kSnow);
    m.Torus({-1.1f, 0.29f, 1.2f}, 0.22f, 0.1f, kSnow);
    m.Sphere({-1.1f, 0.56f, 1.2f}, 0.22f, 0xFF4F9A);
    {
        // The surrounding braces end this transform before the doughnut is placed; without them
        // the doughnut would be moved and scaled along with the ice cream.
        const auto iceCream = m.At({1, 0.1f, -1}, {}, 0.48f);
        // Turned upside down, the cone has its tip at 0.1 + 0.48 * (1 - 1.7), about -0.24, so it
        // is stuck into the ground.
        m.Cone({0, 1, 0}, 1, 3.4f, {0xF2B565, Pattern::Waffle, 0xD38A3E, 1.5f}, {180, 0, 0});
        m.Torus({0, 2.7f, 0}, 0.82f, 0.37f, kLilac);
        m.Sphere({0, 3.15f, 0}, 1.02f, kLilac);
        m.Sphere({0, 4.25f, 0}, 0.8f, kCream);
        m.Sphere({0, 5.2f, 0}, 0.25f, 0xFF4F9A);
    }
    const auto doughnut = m.At({0.6f, 0.3f, 0.85f}, {14, 0, 0}, 0.6f);
    m.Torus({}, 1, 0.45f, kBiscuit);
    m.Torus({0, 0.13f, 0}, 1, 0.42f, 0x7A4024);
    for (int i = 0; i < 14; ++i) {
        // Fourteen sprinkles 25.7 degrees apart go once around the ring. Distance repeats every
        // three and colour every five, which hides the regularity.
        const auto turned = m.At({}, {0, i * 25.7f, 0});
        m.Capsule({0.88f + i % 3 * 0.12f, 0.54f, 0}, 0.045f, 0.24f, kCandy[i % 5], {90, i * 67, 0});
    }
}

void Blocks(ModelBuilder& m) {
    constexpr std::uint32_t kSteps[] = {kLemon, 0x62D85A, 0x5CC8FF, kPink};
    Ground(m, 0xFF7A2E, 0x5A4478);
    for (int i = 0; i < 4; ++i) {
        // Steps climb from the front left to the back right: the first is at (-1.15, 0.35, 1.15)
        // and the last at (1.19, 1.61, -1.1).
        const Vec3 at{-1.15f + i * 0.78f, 0.35f + i * 0.42f, 1.15f - i * 0.75f};
        m.Box(at, {1, 0.3f, 1}, kSteps[i], 0.1f);
        // A post as tall as the step's height, centred halfway up, so it runs from the ground to
        // the step.
        m.Cylinder({at.x, at.y / 2, at.z}, 0.13f, at.y, kSnow);
    }
    m.Cylinder({1, 0.3f, 1.1f}, 0.13f, 1.4f, 0xF5222D, 0.1f, {0, 20, 90});
    m.Cylinder({1, 0.2f, 1.1f}, 0.22f, 0.52f, 0xF5222D);
    Visitor(m, {-0.6f, 1.1f, 0.3f}, "pip", 0.72f, "Jump");
    Flag(m, {1.1f, 1.75f, -1.1f}, 0x3FD04A);
}

void Sums(ModelBuilder& m) {
    Ground(m, 0x58D8B0, 0x2E9C96);
    // Two bars on the front face make each sign. With no gap, rolls of 0 and 90 give a plus and 45
    // and 135 a times sign; a gap of 0.16 with both level gives an equals sign.
    const auto block = [&](Vec3 at, Color color, float gap, float firstRoll, float secondRoll) {
        const auto placed = m.At(at, {0, 15, 0});
        m.Box({}, Vec3(1.24f), color, 0.16f);
        m.Box({0, gap, 0.62f}, {0.76f, 0.18f, 0.14f}, kSnow, 0.06f, {0, 0, firstRoll});
        m.Box({0, -gap, 0.62f}, {0.76f, 0.18f, 0.14f}, kSnow, 0.06f, {0, 0, secondRoll});
    };
    block({-0.75f, 0.62f, 0.3f}, kPink, 0, 0, 90);
    block({0.8f, 0.62f, 0.1f}, kOrange, 0.16f, 0, 0);
    // Rests on the other two: 0.62 + 1.24 = 1.86.
    block({0, 1.86f, 0.1f}, 0x5C9CFF, 0, 45, 135);
}

void Friends(ModelBuilder& m) {
    Ground(m, 0xFFD060, 0xE07A48);
    Visitor(m, {-0.85f, 0, 0.9f}, "breezy", 0.95f);
    Visitor(m, {0.95f, 0, 0.1f}, "queenie", 0.95f);
    m.Star({-0.4f, 2.35f, -0.6f}, 0.55f, kSnow, {0, 30, 0});
}

void Hive(ModelBuilder& m) {
    // Radius of each coil from the bottom up; the loop below expects five. The tube's thickness is
    // derived from it, so the narrow top coils are thinner as well.
    constexpr float kCoils[] = {0.62f, 0.72f, 0.68f, 0.54f, 0.3f};
    Ground(m, 0xFFC22E, 0xD98418);
    for (int i = 0; i < 5; ++i)
        m.Torus({-0.6f, 0.3f + i * 0.36f, -0.5f}, kCoils[i], kCoils[i] * 0.45f, i % 2 ? 0xFFB020 : 0xFFD04A);
    m.Ellipsoid({-0.2f, 0.75f, 0.38f}, {0.26f, 0.28f, 0.14f}, 0x6A3818, {0, 25, 0});
    m.Add(CompanionFigure("bee"), {1.15f, 1.6f, 0.6f}, {0, -28, 8}, 1.45f);
    for (int i = 0; i < 3; ++i) m.Hexagon({-0.9f + i * 0.95f, 0.08f, 1.25f}, 0.42f, 0.2f, 0xF09010, 0.06f);
}

// Does without the usual ground. Rind, pith and flesh are stacked discs whose tops step up from
// -0.02 to 0.03 and 0.08 while their radii shrink, so each shows as a ring. The visitor stands on
// the flesh at 0.08.
void Melon(ModelBuilder& m) {
    m.Cylinder({0, -0.5f, 0}, 2.2f, 0.96f, {0x2FA848, Pattern::Stripes, 0x7BDC66, 1.6f}, 0.4f);
    m.Cylinder({0, -0.04f, 0}, 2, 0.14f, 0xEFFFD8, 0.06f);
    m.Cylinder({}, 1.82f, 0.16f, kCoral, 0.06f);
    for (int i = 0; i < 10; ++i) {
        const auto turned = m.At({}, {0, i * 36, 0});
        m.Ellipsoid({0, 0.08f, 1.4f}, {0.08f, 0.04f, 0.15f}, kInk);
    }
    m.Ellipsoid({-0.5f, 0.85f, -0.6f}, Vec3(0.9f), {0x2FA848, Pattern::Stripes, 0x8CE470, 1.8f}, {20, 0, 25});
    Visitor(m, {0.85f, 0.08f, 0.5f}, "sprout", 0.85f);
}

struct Diorama {
    // Both the key for the backdrop lookup and the middle of the picture's path, compared
    // character for character.
    std::string_view map;
    void (*sculpt)(ModelBuilder&);
    PictureBackdrop backdrop;
};

constexpr Diorama kDioramas[] = {
    {"JumpEvolution", Spire, {0x48B4FF, 0xC0EEFF}}, {"Guess", Quiz, {0xFF9A60, 0xFFE0A0}},
    {"Worm", Worm, {0x9A58D0, 0xFFB890}},           {"Kpop", Concert, {0x6A3CD8, 0xFF8AD8}},
    {"Squid", SeaFloor, {0x1468D0, 0x40D8E8}},      {"Chirstmas", SnowVillage, {0x3858C0, 0xA0C8FF}},
    {"ChocoCandy", Sweets, {0xFF90C0, 0xFFE6DC}},   {"Obby", Blocks, {0x9070F8, 0xE0D0FF}},
    {"Math", Sums, {0xFFC030, 0xFFF4B8}},           {"Teamwork", Friends, {0x40C880, 0xD8FAB8}},
    {"Honey", Hive, {0xFF8A30, 0xFFE890}},          {"Watermelon", Melon, {0x58B8FF, 0xD0F0FF}},
};

}  // namespace

// A name that is not in the table gets the default sky, so callers need not check for it.
PictureBackdrop BackdropOf(std::string_view map) {
    const auto found = std::ranges::find(kDioramas, map, &Diorama::map);
    return found == std::end(kDioramas) ? PictureBackdrop{} : found->backdrop;
}

void RegisterMapPictures() {
    // The eye is at negative x because the scenes are mirrored: a part sculpted at x = 1.2 lands
    // at -1.2, on the camera's side.
    const IconView view{.size = {176, 170}, .eye = Vec3{-5.15f, 4.6f, 8.95f}, .target = {0, 0.55f, 0}, .shadows = true};
    for (const Diorama& diorama : kDioramas) {
        const auto build = [&diorama] {
            ModelBuilder m;
            // Has to be created before the sculpting and stay alive through it, since it is what
            // flips everything the scene adds.
            const auto mirrored = m.At({}, {}, Vec3(-1, 1, 1));
            diorama.sculpt(m);
            return m.Build();
        };
        RegisterIcon(fmt::format("maps/{}/picture", diorama.map), build, view);
    }
}

}  // namespace Models
