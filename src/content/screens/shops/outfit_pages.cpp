/*
 * Builds the skin, wing and keyboard pages of the shop. Skins and wings share one template: a
 * scrolling grid beside a showcase, whose preview is a cell of the same class, with buttons to get
 * or wear the item. Keyboards have a fixed grid of three columns and no showcase, so each cell
 * carries its own button. On each page the shop component receives a cell template and the list
 * that holds the cells, while the code here lays out one cell and connects the clicks.
 */
#include "content/models/pictures/podium.h"
#include "content/screens/kit/kit.h"
#include "content/screens/shops/shop_pages.h"
#include "engine/canvas/layout.h"
#include "ui/gui_manager.h"
#include "ui/shops/keyboard_shop.h"
#include "ui/shops/outfit_shops.h"

namespace Screens::ShopPages {
namespace {

using namespace Kit;

constexpr Vec2 kWingCell{202, 146};
constexpr Vec2 kKeyboardCell{324, 224};
constexpr float kCellSpacing = 12;

/// The dearer the item, the richer its plate.
std::vector<Image::Settings> PlatesByPrice(Image& plate) {
    // The result has four entries, blue, blue, purple and gold, so the two lowest grades look
    // alike.
    std::vector<Image::Settings> plates;
    for (const Palette& palette : {kCellBlue, kCellBlue, kCellPurple, kCellGold}) {
        // The plate serves as a brush: it is repainted, and its settings are copied out after each
        // palette. It is left gold by the last pass, so its colour is not settled until a
        // background is chosen from the list.
        Repaint(plate, palette);
        plates.push_back(plate.settings);
    }
    return plates;
}

// Lays out one grid cell and hands its parts to the Cell component. The name goes into the footer
// first. The locked and worn groups are added after it and cover it, so showing a group replaces
// the name with that state's pill.
template <class Cell>
void BuildOutfitCell(SceneObject& object, Vec2 size) {
    const CellParts parts = MakeCell(object, kCellBlue, size);
    // Icons are square, so the flat shapes in a wide cell need a box taller than the cell.
    if (size.x > kCellSize.x) parts.picture.Object().Require<UiRect>().Place(Center(0, 14, 156, 156));
    Label& name = Pill(parts.footer, "", "", Fill(), kInk).text;

    // Each state's pill lies over the name.
    SceneObject& locked = Group(object, "_Locked");
    // The footer keeps 8 clear on either side: a wing cell 202 wide gets a footer of 186.
    const Placement footer = Bottom(0, 23, size.x - 16, 27);
    Box(locked, footer, kInk);
    Label& progress = Pill(locked, "icons/advert", "", Bottom(0, 23, 84, 27), kInk).text;
    // MakeCell's lock, and the tick below, are switched on for good and moved into their state's
    // group, so toggling the group is enough to show or hide them. Keeping the local pose leaves
    // them at the offset they had in the cell.
    parts.lock.SetActive(true).SetParent(&locked, Keep::LocalPose);
    SceneObject& worn = Group(object, "_Worn");
    Pill(worn, "", "Equipped", footer, 0x2FAE35);
    parts.tick.SetActive(true).SetParent(&worn, Keep::LocalPose);

    Cell& cell = object.Add<Cell>({.bg = PlatesByPrice(parts.plate),
                                   .bgImage = parts.plate,
                                   .picture = parts.picture,
                                   .name = name,
                                   .lock = locked,
                                   .progress = progress,
                                   .wornMark = worn,
                                   .selectedMark = parts.selected});
    parts.button.clicked.Connect(cell, [&cell] { cell.OnClickButton(); });
}

// Shop and Cell cannot be deduced from the arguments, so callers name both, and `portray` has to
// take that cell's own Entry type.
template <class Shop, class Cell>
void BuildOutfitPage(SceneObject& page, Vec2 cellSize, Sprite (*portray)(const typename Cell::Entry&)) {
    // On the shop's panel, 1080 wide, the well spans 24 to 688 and the showcase 708 to 1056, which
    // leaves a gap of 20. A change to one inset needs the matching change in the other.
    SceneObject& list = ScrollGrid(Well(page, Fill(24, 118, 392, 28)).Object(), Fill(), cellSize, kCellSpacing);

    SceneObject& stage = Showcase(page, Fill(708, 48, 24, 28)).Object();
    float seconds = 0.7f;
    for (const Placement& place :
         {Center(-128, 124, 36, 36), Center(-130, 10, 22, 22), Center(132, 146, 26, 26), Center(128, 0, 32, 32)}) {
        // The value grows before it is passed, so the stars get 0.83, 0.96, 1.09 and 1.22 seconds
        // and do not pulse in step.
        Pulse(Glyph(stage, "icons/star", place, kYellow.lip, kLemon).Object(), 1.25f, seconds += 0.13f);
    }
    Image& picture = Picture(stage, "", Center(0, 16, 348, 380));
    // The preview gets only a picture and a name; its plate, lock and marks stay unset. Code in
    // the cell class that serves both the grid and the showcase therefore meets both forms.
    Cell& preview = stage.Add<Cell>({.picture = picture, .name = Text(stage, "", Top(0, 42, 270, 50), {.size = 38})});
    preview.portray = portray;

    constexpr Placement kFooter = Bottom(0, 58, 288, 78);
    // Get and Wear take the same rectangle, and the Equipped pill shares their centre, so the
    // three are alternatives. The shop receives all of them in order to switch between them.
    Button& get = AdvertButton(stage, "Get", "Get it", kFooter);
    // The caption is narrowed to make room for the price at the button's right end.
    CaptionOf(get).Object().Require<UiRect>().Place(Center(-2, 3, 112, 50));
    Label& price = Text(get.Object(), "", Right(54, 3, 72, 50), {.size = 34, .ink = kGreen.ink});
    Button& wear = TextButton(stage, "Wear", "Wear", kFooter, kBlue);

    Shop& shop = page.Add<Shop>({
        .cells = {Template("Item", [cellSize](SceneObject& cell) { BuildOutfitCell<Cell>(cell, cellSize); }), list},
        .preview = preview,
        .buttonGetIt = get.Object(),
        .buttonSelect = wear.Object(),
        .buttonSelected = Pill(stage, "icons/tick", "Equipped", Bottom(0, 58, 240, 54), kGreen.lip).root,
        .txtPriceAds = price,
    });
    get.clicked.Connect(shop, &Shop::ButtonGetIt);
    wear.clicked.Connect(shop, &Shop::ButonSelect);
}

// Here the advert button is itself the lock, and its caption shows the progress. The three states
// share one centre and are added from smallest to largest, 150, 170 and 180 wide, so a later one
// covers those before it when it is shown.
void BuildKeyboardCell(SceneObject& object) {
    const CellParts parts = MakeCell(object, kCellBlue, kKeyboardCell);
    parts.button.settings.silent = true;
    parts.picture.Object().Require<UiRect>().Place(Center(0, 10, 136, 136));
    constexpr Placement kFooter = Bottom(0, 40, 180, 56);
    Pill(object, "", "Tap to use", Bottom(0, 40, 150, 34), kInk);
    SceneObject& worn = Pill(object, "icons/tick", "Equipped", Bottom(0, 40, 170, 38), 0x2FAE35).root;
    Button& get = AdvertButton(object, "Get", "", kFooter);

    auto& cell = object.Add<ButtonKeyboard>({.bg = PlatesByPrice(parts.plate),
                                             .bgImage = parts.plate,
                                             .picture = parts.picture,
                                             .name = Text(object, "", Top(0, 26, 280, 36), {.size = 28}),
                                             .lock = get.Object(),
                                             .progress = CaptionOf(get),
                                             .wornMark = worn});
    parts.button.clicked.Connect(cell, [&cell] { cell.OnClickButton(); });
    get.clicked.Connect(cell, &ButtonKeyboard::OnClickButtonBuy);
}

}  // namespace

void Skins(SceneObject& page) { BuildOutfitPage<ShopNewGUI, ButtonChar>(page, kCellSize, Models::SkinOnPodium); }
void Wings(SceneObject& page) { BuildOutfitPage<ShopWingGUI, ButtonWing>(page, kWingCell, Models::WingsOnPodium); }

void Keyboards(SceneObject& page, GuiManager& gui) {
    Text(page, "Hear them on the giant keys!", TopRight(206, 76, 330, 40));
    SceneObject& shelf = Well(page, kWholeWidth).Object();
    SceneObject& list = Group(shelf, "_List");
    list.Add<GridLayout>({.cellSize = kKeyboardCell, .spacing = Vec2(kCellSpacing), .padding = 14, .columns = 3});

    // The VIP section is the last place on the shelf.
    const Vec2 step = kKeyboardCell + kCellSpacing;
    // `step` is (336, 236), so the plate is centred one column right of the middle and 14 + 236 +
    // 112 = 362 below the shelf's top: third column, second row. It belongs to the shelf and not
    // to the list, so the grid does not place it. The 14 repeats the grid's padding by hand, and
    // the two must change together.
    Button& lock = PlateButton(
        shelf, "Vip", Top(step.x, 14 + step.y + kKeyboardCell.y / 2, kKeyboardCell.x, kKeyboardCell.y), kPurple, 20);
    Text(lock.Object(), "VIP keyboard", Top(0, 28, 280, 36), {.size = 28});
    Glyph(lock.Object(), "icons/lock", Center(0, 10, 96, 96), kInk, kLemon);
    Pill(lock.Object(), "", "Open in the fan club", Bottom(0, 40, 250, 34), kInk);
    lock.clicked.Connect(gui, &GuiManager::ShowRemoveAdsUI);

    page.Add<ShopKeyboardGUI>({.cells = {Template("Item", BuildKeyboardCell), list}, .lockVip = lock.Object()});
}

}  // namespace Screens::ShopPages
