/*
 * Fills the shop page that sells packs and boosters: three packs in the upper row, and below them
 * three bundles priced in diamonds and a card that leads to the fan club. One ShopItemUI on the
 * page handles the purchases, and the pack and bundle buttons connect to its methods. The packs'
 * amount labels are stored in its settings, while the bundles' stack and price are printed here
 * from its constants.
 */
#include "content/screens/hud/counters.h"
#include "content/screens/kit/kit.h"
#include "content/screens/shops/shop_pages.h"
#include "ui/gui_manager.h"
#include "ui/offers/shop_item_ui.h"
#include "ui/shops/play_pauser.h"
#include "ui/shops/shop_gui.h"

namespace Screens::ShopPages {
namespace {

using namespace Kit;

SceneObject& AddCard(SceneObject& row, std::string name, std::string_view title, Vec2 size, const Palette& palette) {
    SceneObject& card = Plate(row, std::move(name), Sized(size.x, size.y), palette, 20).Object();
    Text(card, title, Top(0, 26, size.x - 24, 36), {.size = 28});
    return card;
}

// Positions are centres, so the icon ends at 80 + 33 = 113 and the label begins at 118 - 15 = 103.
// The label overlaps the icon's foot by 10 and is added second to lie on top.
Label& AddAmount(SceneObject& card, std::string_view icon, float x) {
    Sticker(card, icon, Top(x, 80, 66, 66));
    return Text(card, "", Top(x, 118, 84, 30), {.size = 26});
}

// `pack` is an output: the three labels are stored in the caller's settings. The button is
// returned unconnected, so each caller has to attach its purchase.
Button& AddPack(SceneObject& row, const std::string& name, const Palette& palette, ShopItemUI::Pack& pack,
                std::string_view extra = {}) {
    SceneObject& card = AddCard(row, name, name + " Pack", {324, 240}, palette);
    pack.txtCup = AddAmount(card, "icons/cup", -96);
    pack.txtCoin = AddAmount(card, "icons/coin", 0);
    pack.txtDiamond = AddAmount(card, "icons/diamond", 96);
    Text(card, extra, Top(0, 150, 290, 24), Dark(20));
    return TextButton(card, "Take", "Take it", Bottom(0, 44, 200, 58));
}

Button& AddBundle(SceneObject& row, std::string name, std::string_view title, std::string_view icon,
                  std::string_view effect) {
    SceneObject& card = AddCard(row, std::move(name), title, {240, 208}, kCellGreen);
    Sticker(card, icon, Top(-24, 78, 68, 68));
    // The stack and the price are turned into text once, when the page is built, so they suit
    // constants only.
    Text(card, fmt::format("x{}", ShopItemUI::kDiamondBoosterStack), Top(42, 82, 70, 44), {.size = 38});
    Text(card, effect, Top(0, 122, 224, 22), Dark(17));
    return IconTextButton(card, "Buy", "icons/diamond", std::to_string(ShopItemUI::kDiamondBoosterPrice),
                          Bottom(0, 44, 170, 58), kPurple);
}

}  // namespace

void Packs(SceneObject& page, GuiManager& gui) {
    page.Add<ShopItemGUI>();
    page.Add<PlayPauser>();
    // This has to exist before the cards, which write into its settings and connect to its
    // methods.
    auto& packs = page.Add<ShopItemUI>();
    AddCoinCounter(page, TopRight(270, 76, kCounterWidth, kCounterHeight));
    AddDiamondCounter(page, TopRight(110, 76, kCounterWidth, kCounterHeight));
    SceneObject& shelf = Well(page, kWholeWidth).Object();

    // Three cards of 324 with two gaps of 12 take 996 of the row's 1000, as do the four cards of
    // 240 with three gaps below. The upper row spans 14 to 254 and the lower 266 to 474, so the
    // gap between the rows is 12 too.
    SceneObject& top = Row(shelf, Top(0, 134, 1000, 240), 12);
    const std::string extra = fmt::format("+{} of each booster below", ShopItemUI::kEternalAllBoostersExtra);
    AddPack(top, "Prism", kCellBlue, packs.settings.prism).clicked.Connect(packs, &ShopItemUI::ApplyPackPrism);
    AddPack(top, "Nexus", kCellPurple, packs.settings.nexus).clicked.Connect(packs, &ShopItemUI::ApplyPackNexus);
    AddPack(top, "Eternal", kCellGold, packs.settings.eternal, extra)
        .clicked.Connect(packs, &ShopItemUI::ApplyPackEternal);

    SceneObject& bottom = Row(shelf, Top(0, 370, 1000, 208), 12);
    AddBundle(bottom, "Carpet", "Carpet jetpack", "icons/jetpack", "Fly for a while")
        .clicked.Connect(packs, &ShopItemUI::BuyDiamondCarpet);
    AddBundle(bottom, "Shield", "Shield", "icons/shield", "Be safe for a while")
        .clicked.Connect(packs, &ShopItemUI::BuyDiamondShield);
    AddBundle(bottom, "JumpPower", "Jump Power", "icons/jump_power", "For Vezo Dazuverar")
        .clicked.Connect(packs, &ShopItemUI::BuyDiamondJumpPower);

    // This card has nothing to buy, so it skips AddBundle, and its button goes to the GUI manager.
    SceneObject& club = AddCard(bottom, "FanClub", "Fan club", {240, 208}, kCellPink);
    Sticker(club, "icons/gift", Top(0, 88, 84, 84));
    TextButton(club, "Open", "Visit", Bottom(0, 44, 170, 58), kPink).clicked.Connect(gui, &GuiManager::ShowRemoveAdsUI);
}

}  // namespace Screens::ShopPages
