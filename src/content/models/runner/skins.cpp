/*
 * Turns a table of looks into things that can be made by name: each skin gets a body, a head and a
 * portrait, and some get an aura or a ribbon as well. Registration only hands over functions that
 * build later, and these keep copies of what they need. Skins and SkinLook read the same table, so
 * a new row gets its models without further code, while effects and trails are registered by hand.
 */
#include "content/models/runner/skins.h"

#include <algorithm>

#include "content/models/effects.h"
#include "content/models/registration.h"
#include "content/models/runner/outfits.h"
#include "content/models/runner/runner.h"
#include "engine/animation/animator.h"
#include "engine/graphics/effects/trail_renderer.h"

namespace Models {
namespace {

// The first row doubles as the fallback of SkinLook, so its place matters. The names become parts
// of paths: "ember" leads to "skins/ember/body".
constexpr Skin kSkins[] = {
    {"pip", {0xFFAE38, 0x1FC7C0, Headgear::Aviator, Backs::StarPack}},
    {"breezy", {kSky, kPink, Headgear::Propeller, Backs::HeartPack}},
    {"beats", {kLilac, kLemon, Headgear::Headphones, Backs::Speaker}},
    {"sprout", {kLeaf, kOrange, Headgear::Sprout, Backs::Flower}},
    {"queenie", {kPink, kViolet, Headgear::Crown, Backs::Cape}},
    {"cocoa", {0xC98850, kCoral, Headgear::BearEars, Backs::Bobtail}},
    {"confetti", {kLemon, kSky, Headgear::PartyHat, Backs::Bow}},
    {"ember", {0xFF6560, kLemon, Headgear::Horns, Backs::SpikedTail}},
    {"minty", {kMint, kCoral, Headgear::ChefHat, Backs::Bow}},
    {"hocus", {0x7C8CFF, kGold, Headgear::WizardHat, Backs::Cape}},
    {"dapper", {0x9A94B8, kCoral, Headgear::TopHat, Backs::Cape}},
    {"nimbus", {0xC8ECFF, kGold, Headgear::Halo, Backs::HeartPack}},
    {"whiskers", {0xDAD4EE, 0x2EB8F5, Headgear::CatEars, Backs::LongTail}},
    {"bolt", {0xA9BEDC, kOrange, Headgear::Antenna, Backs::WindUpKey}},
    {"frosty", {0xB4F0F0, 0x3C78F0, Headgear::BobbleHat, Backs::Bobtail}},
    {"cosmo", {0x5540C8, kLemon, Headgear::Orbit, Backs::AirTanks}},
};

void RegisterSkin(const Skin& skin, float portraitYaw) {
    const std::string path = fmt::format("skins/{}", skin.name);
    RegisterTemplate(path + "/body", [look = skin.look](SceneObject& figure) {
        BuildMascot(figure, look);
        MakeRunner(figure);
    });
    RegisterTemplate(path + "/head", [look = skin.look](SceneObject& neck) {
        BuildMascotHead(neck, look);
        // The full set also serves a head alone, since it moves just the bones that a figure has.
        neck.Add<Animator>({.set = RunnerAnimations(), .culling = AnimatorCulling::Stop});
    });
    RegisterIcon(path + "/icon",
                 [look = skin.look, portraitYaw] {
                     return MakeModel([&](ModelBuilder& m) { m.Add(PosedMascot(look), {}, {0, portraitYaw, 0}); });
                 },
                 {.eye = Vec3{0, 1.65f, 4.1f}, .target = {0, 1.45f, 0}});
}

/// Small shapes that a runner leaves hanging in the air.
void RegisterAura(const std::string& path, Primitive shape, Vec3 proportions, const std::vector<Color>& colors,
                  float gravity) {
    // Capturing by value copies the list behind the reference `colors`, which is needed because
    // the callers pass temporaries that are gone when the template is used. At a rate of 12 a
    // second and lives of 0.6 to 1 s, some 7 to 12 shapes hang in the air at once.
    RegisterTemplate(path, [=](SceneObject& object) {
        object.Add<ParticleEffect>({.playOnEnable = true,
                                    .loop = true,
                                    .rate = 12,
                                    .shape = shape,
                                    .proportions = proportions,
                                    .colors = colors,
                                    .lifetime = {0.6f, 1},
                                    .size = {0.12f, 0.22f},
                                    .area = {0.2f, 1.2f, 0.2f},
                                    .ringRadius = 0.55f,
                                    .speed = {0.1f, 0.5f},
                                    .gravity = gravity,
                                    .spin = 240});
    });
}

void RegisterTrail(const std::string& path, std::vector<Color> colors) {
    // Makes the last colour transparent, so that the ribbon fades out instead of ending in an
    // edge. The list must not be empty; it is taken by value, so the caller's colours stay as they
    // were.
    colors.back().a = 0;
    RegisterTemplate(path, [colors](SceneObject& object) {
        object.AddChild("Ribbon", Vec3{0, 0.35f, -0.2f})
            .Add<TrailRenderer>({.time = 0.45f, .width = 0.5f, .endWidth = 0.1f, .colors = colors});
    });
}

}  // namespace

std::span<const Skin> Skins() { return kSkins; }

const MascotLook& SkinLook(std::string_view name) {
    // Searches by name from the top. The result refers into the static table, so callers may keep
    // the reference.
    const auto found = std::ranges::find(kSkins, name, &Skin::name);
    return found == std::end(kSkins) ? kSkins[0].look : found->look;
}

void RegisterSkins() {
    float portraitYaw = 14;
    // The sign flips before the call, so the portraits turn by -14, 14, -14 and so on, and
    // neighbours in the table face opposite ways.
    for (const Skin& skin : kSkins) RegisterSkin(skin, portraitYaw = -portraitYaw);

    constexpr Vec3 kFlatStar{1, 1, 0.4f};
    // These paths are written out and not derived from kSkins, so renaming a skin means changing
    // them here too.
    RegisterAura("skins/queenie/effect", Primitive::Heart, kFlatStar, {kPink, kGold}, 0.5f);
    RegisterAura("skins/ember/effect", Primitive::Sphere, Vec3(0.8f), {kLemon, kOrange, 0xFF6560}, 2);
    RegisterAura("skins/hocus/effect", Primitive::Star, kFlatStar, {kLemon, kLilac, kSnow}, 0.4f);
    RegisterAura("skins/frosty/effect", Primitive::Hexagon, {1, 0.2f, 0.87f}, {kSnow, 0xD5F6FF}, -1);
    RegisterAura("skins/cosmo/effect", Primitive::Star, kFlatStar, {kSnow, kSky}, 0);
    RegisterTrail("skins/confetti/trail", {std::begin(kRainbow), std::end(kRainbow)});
    RegisterTrail("skins/ember/trail", {kLemon, kOrange, 0xFF6560});
    RegisterTrail("skins/nimbus/trail", {kSnow, 0xD5F6FF, kSky});
    RegisterTrail("skins/cosmo/trail", {0xFFF6B0, kSky, kViolet});
}

}  // namespace Models
