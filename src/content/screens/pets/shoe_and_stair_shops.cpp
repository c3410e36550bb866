/*
 * Builds two popups for the jump-evolution mode and adds nothing in any other. The shoe shop pairs
 * a scrolling grid of cells with a side panel, whose buttons call one shop component, and a menu
 * tile opens it. The stair popup gets no opener here: its component goes into the hub's settings
 * instead.
 */
#include "content/screens/hud/counters.h"
#include "content/screens/kit/kit.h"
#include "content/screens/pets/pet_screens.h"
#include "content/screens/popups/offer_popup.h"
#include "flow/session/game_manager.h"
#include "ui/gui_manager.h"
#include "ui/shops/shop_shoe_gui.h"
#include "ui/shops/shop_stair_gui.h"

namespace Screens {
namespace {

using namespace Kit;

constexpr Vec2 kShoeCell{149, 184};
constexpr Placement kCoins = TopLeft(101, 42, kCounterWidth, kCounterHeight);

// Passed to Template as the builder of a grid cell. The footer's text starts empty, and its label
// goes to the cell's own ButtonShoe, which also takes the cell's clicks.
void BuildShoeCell(SceneObject& object) {
    const CellParts cell = MakeCell(object, kCellBlue, kShoeCell);
    auto& shoe = object.Add<ButtonShoe>({
        .avatarImage = cell.picture,
        .lock = cell.lock,
        .ads = Picture(object, "icons/advert", TopRight(25, 22, 36, 36)).Object(),
        .txtJumpPowerMult = Pill(cell.footer, "icons/jump_power", "", Fill(), kInk).text,
        .selected = cell.selected,
    });
    cell.button.clicked.Connect(shoe, &ButtonShoe::OnClickButton);
}

}  // namespace

void AddShoeShop(MapScreens& screens) {
    // The mode is read once, while the screens are built, so the session must know it by then; a
    // later change of mode does not add the shop.
    if (!screens.session.IsJumpEvolutionMode()) return;
    const PopupParts popup = Popup(screens.pages, "ShoeShop", {.title = "Shoe Shop", .size = {1080, 488}});
    AddCoinCounter(popup.root, kCoins);
    SceneObject& grid = ScrollGrid(Well(popup.panel, Fill(24, 48, 392, 28)).Object(), Fill(), kShoeCell);
    SceneObject& side = Showcase(popup.panel, Fill(708, 48, 24, 28)).Object();
    Text(side, "Jump power gain", Top(0, 30, 300, 36), {.size = 26});
    Image& picture = Picture(side, "", Center(0, 4, 210, 210));
    Bob(picture.Object(), 10);

    // Three buttons and two pills share this spot at the foot of the panel and would cover each
    // other if shown together, so the shop component receives all five as objects to switch.
    constexpr Placement kFooter = Bottom(0, 56, 288, 74);
    Button& buy = IconTextButton(side, "Buy", "icons/coin", "", kFooter);
    Button& advert = AdvertButton(side, "Advert", "", kFooter);
    Button& equip = TextButton(side, "Equip", "Equip", kFooter, kBlue);
    // The large preview is a ButtonShoe as well, given just a picture: it has no lock, advert or
    // selection mark to drive.
    auto& shop = popup.root.Add<ShopShoeGUI>({
        .cells = {Template("Shoe", BuildShoeCell), grid},
        .selectedButtonShoe = side.Add<ButtonShoe>({.avatarImage = picture}),
        .txtJumpPowerMult = Text(side, "", Top(0, 76, 300, 56), {.size = 46, .color = kLemon}),
        .goBuySelect = buy.Object(),
        .goEquip = equip.Object(),
        .goEquipped = Pill(side, "icons/tick", "Equipped", Bottom(0, 56, 240, 52), kGreen.lip).root,
        .buttonLock = Pill(side, "icons/lock", "Buy the pair before", Bottom(0, 56, 316, 52)).root,
        .buttonShoeAds = advert.Object(),
        .txtBuyPriceCoin = CaptionOf(buy),
        .txtPriceAds = CaptionOf(advert),
    });
    buy.clicked.Connect(shop, &ShopShoeGUI::BuyShoeWithCoins);
    advert.clicked.Connect(shop, &ShopShoeGUI::BuyShoeWithRewardAd);
    equip.clicked.Connect(shop, &ShopShoeGUI::EquipSelectedShoe);
    Closes(*popup.close, popup.root);
    // The menu is held by pointer and used at once, so it must be set before this call.
    Opens(TileButton(*screens.menu, "Shoes", "icons/shoes", "Shoes", Sized(kTileWidth, kTileHeight), kBlue),
          popup.root);
}

void AddStairPopup(MapScreens& screens) {
    if (!screens.session.IsJumpEvolutionMode()) return;
    const OfferParts popup = AddOfferPopup(
        screens.pages, "Stair", {.title = "Short cut", .message = "Build this stair for good?", .closeButton = true});
    AddCoinCounter(popup.root, kCoins);
    Sticker(popup.stage, "icons/stairs", Fill());
    Button& coins = IconTextButton(popup.buttons, "Coin", "icons/coin", "", kOfferButton);
    Button& adverts = AdvertButton(popup.buttons, "Advert", "", kOfferButton);
    // Positional values: both captions come first, then both buttons, each pair in the order coin,
    // advert. Swapping within a pair still compiles, but crosses the two ways to pay.
    screens.gui.settings.shopStairPanel =
        popup.root.Add<ShopStairGUI>({CaptionOf(coins), CaptionOf(adverts), coins, adverts});
    Closes(*popup.close, popup.root);
}

}  // namespace Screens
