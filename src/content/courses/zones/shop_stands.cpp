/*
 * Builds the places in the world where something is sold: a zone goes under `parent`,
 * BuildShopStand gives it scenery, and the sign and turntable that come back are then filled with
 * a pill or button and an exhibit. ShoeShop and KeyboardShop look their screen up only when
 * somebody steps in, whereas EggStands and StairShop read their catalogue while the world is being
 * built. There the sale itself is left to components, which are handed the labels, buttons and
 * catalogue entries they work with.
 */
#include "content/courses/zones/shop_stands.h"

#include "content/courses/zones/zone_stand.h"
#include "content/models/rig.h"
#include "content/screens/kit/kit.h"
#include "data/catalogues/stair_so.h"
#include "engine/canvas/canvas.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "flow/triggers/box_event_trigger.h"
#include "flow/triggers/buy_stair_interaction.h"
#include "framework/extensions/objects_sort.h"
#include "framework/layers.h"
#include "ui/pets/egg_shop.h"
#include "ui/shops/keyboard_shop.h"
#include "ui/shops/shop_gui.h"
#include "ui/shops/shop_shoe_gui.h"

namespace Zones {
namespace {

using namespace Kit;

constexpr Palette kEggPalettes[] = {kGreen, kBlue, kPurple};
constexpr Placement kUnderTitle = Center(0, 4, 180, 48);
constexpr float kStairSignRange = 18;  // It stands behind other stands, whose signs come first.
// An upper limit for the height of one step: SculptSteps rounds the number of steps up, so a rise
// of 1 gives ceil(2.5) = 3 steps of 0.33.
constexpr float kStepRise = 0.4f;

/// A stand whose sign has only its title, as nothing fills up here.
Stand BuildShopStand(SceneObject& zone, const StandLook& look) {
    Stand stand = BuildStand(zone, look);
    // The bar and the button both hang under mainUI and go with it, which frees the middle of the
    // sign for kUnderTitle. From here on only `sign` and `turntable` of the stand are of use, as
    // the panel's parts are gone.
    stand.panel.mainUI->DestroyNow();
    return stand;
}

void Exhibit(SceneObject& turntable, std::string_view path) {
    // A model that can't be loaded leaves the turntable empty, and the shop still works.
    if (const Template model = Resources::Load<Template>(path)) Instantiate(model, &turntable);
}

void SculptSteps(ModelBuilder& m, float run, float rise, float width) {
    // At least one step, so that a rise of 0 does not divide by zero below.
    const int steps = std::max(1, CeilToInt(rise / kStepRise));
    const Vec3 step = Vec3(0, rise, run) / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        // The ramp that is walked on passes through the middle of each tread.
        const Vec3 tread = step * (static_cast<float>(i) + 0.5f);
        // Lowered by half its height, so that a step's top face, not its centre, lies on the ramp.
        // The extra 5% of depth makes neighbours overlap and leaves no gaps.
        m.Box(tread - kUp * step.y / 2.0f, {width, step.y, step.z * 1.05f}, i % 2 ? 0xFFC928 : 0xFFE68A, 0.06f);
    }
    for (const float side : kSides) {
        const Vec3 edge = kRight * side * width / 2.0f;
        m.Rod(edge, edge + Vec3(0, rise, run), 0.16f, kWhite);
    }
}

}  // namespace

SceneObject& ShoeShop(SceneObject& parent, Vec3 at) {
    SceneObject& zone = parent.AddChild("ShoeShop", at);
    const Stand stand =
        BuildShopStand(zone, {.title = "Shoe Shop", .palette = kBlue, .showHeight = 0.1f, .showScale = 3});
    Exhibit(stand.turntable, "shoes/sneakers/model");
    Pill(stand.sign, "", "Step in", kUnderTitle);
    zone.Add<BoxEventTrigger>().event.Connect(zone, [] {
        // A closed screen is switched off, so the search has to include inactive objects. If there
        // is no such screen, stepping in does nothing.
        if (auto* shop = Scenes::FindFirst<ShopShoeGUI>(Inactive::Include)) shop->Object().SetActive(true);
    });
    return zone;
}

SceneObject& KeyboardShop(SceneObject& parent, Vec3 at) {
    SceneObject& zone = parent.AddChild("KeyboardShop", at);
    const Stand stand =
        BuildShopStand(zone, {.title = "Keyboards", .palette = kPurple, .showHeight = 0.3f, .showScale = 1.1f});
    Exhibit(stand.turntable, "keyboards/arcade/model");
    Pill(stand.sign, "", "Step in", kUnderTitle);
    zone.Add<BoxEventTrigger>().event.Connect(zone, [] {
        // Unlike the shoe screen, this page isn't switched on directly but handed to ShopGUI to
        // show.
        if (auto* page = Scenes::FindFirst<ShopKeyboardGUI>(Inactive::Include)) {
            Scenes::FindFirst<ShopGUI>(Inactive::Include)->ShowPanel(page->Object());
        }
    });
    return zone;
}

SceneObject& EggStands(SceneObject& parent, Vec3 at, float spacing) {
    SceneObject& row = parent.AddChild("EggStands", at);
    const GachaDataAsset* eggs = Resources::Find<GachaDataAsset>(GachaDataAsset::kResource);
    const std::size_t count = eggs->gachaList.size();
    std::vector<Ref<EggShop>> shops;
    // The index is at once the egg's id, its place in `shops` and the choice of palette, so the
    // catalogue's order matters. A fourth egg would be green again, as 3 % 3 = 0.
    for (std::size_t i = 0; i < count; ++i) {
        const GachaData& egg = eggs->gachaList[i];
        // Made at the row's origin; the stands are spread out by Sort once all of them exist.
        SceneObject& zone = row.AddChild("EggStand");
        const Stand stand = BuildShopStand(
            zone, {.title = egg.name, .palette = kEggPalettes[i % std::size(kEggPalettes)], .showScale = 1.4f});
        Exhibit(stand.turntable, egg.model.path);
        Label& price = Pill(stand.sign, "icons/coin", "", kUnderTitle).text;
        shops.emplace_back(zone.Add<EggShop>({.id = static_cast<int>(i), .txtCoinRequire = price}));
    }
    // However many eggs the catalogue holds, their row stays centred on `at`.
    row.Add<QorExtension::ObjectsSort>({.sortMode = SortMode::Middle, .distanceBetweenX = spacing, .sortByX = true})
        .Sort();
    // Comes after the loop because it takes `shops` over, which must be complete by then.
    row.Add<EggGachaController>({eggs, std::move(shops)});
    return row;
}

SceneObject& StairShop(SceneObject& parent, Vec3 at, int id, SceneObject& stair) {
    const StairSO* config = Resources::Find<StairList>(StairList::kResource)->GetStairById(id);
    SceneObject& zone = parent.AddChild("StairShop", at);
    // An unknown id still yields a valid zone, but a bare one with no stand or trigger, and
    // `stair` is left as the caller made it.
    if (!config) {
        Log::Error("There is no stair {} to sell.", id);
        return zone;
    }
    const Stand stand = BuildShopStand(zone, {.title = "Short cut", .palette = kYellow, .showScale = 0.55f});
    // Replaces the longer range that BuildStand has just set.
    stand.sign.Require<Canvas>().settings.maxDistance = kStairSignRange;
    // Five steps of 0.4. They run from z = 0 to 2, so the offset of -1 makes them turn about their
    // middle.
    Models::Show(stand.turntable.AddChild("Steps", {0, 0, -1}), [](ModelBuilder& m) { SculptSteps(m, 2, 2, 1.6f); });
    Button& buy = IconTextButton(stand.sign, "Buy", "icons/stairs", "Buy", Center(0, -2, 172, 64));
    auto& shop = zone.Add<BuyStairInteraction>({.stairConfig = config, .stairModel = stair, .btnBuy = buy});
    // Stepping in buys as well, without the button.
    zone.Add<BoxEventTrigger>().event.Connect(shop, &BuyStairInteraction::BuyStair);
    return zone;
}

}  // namespace Zones
