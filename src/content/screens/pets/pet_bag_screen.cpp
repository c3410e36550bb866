/*
 * Builds the pet bag: a header of counts and actions, a scrolling grid of pets on the left, the
 * chosen pet on the right, and a question before a pet is deleted. AddPetBag makes the popup and
 * puts the UIBagPet component on its root; the helpers then fill in that component's settings and
 * connect their buttons to it. The component must therefore exist before the helpers run.
 */
#include "content/screens/kit/kit.h"
#include "content/screens/pets/pet_screens.h"
#include "content/screens/pets/rarity_looks.h"
#include "content/screens/popups/offer_popup.h"
#include "ui/pets/ui_bag_pet.h"

namespace Screens {
namespace {

using namespace Kit;

constexpr Vec2 kPetCell{116, 122};

void BuildPetCell(SceneObject& cell) {
    cell.Add<UiRect>().Place(Sized(kPetCell.x, kPetCell.y));
    // A filled box that reaches 9 beyond the cell, not a stroke. It is added before the plates, so
    // they cover its middle and only a rim shows.
    SceneObject& selected = Box(cell, Fill(-9), kYellow.bottom, 29).Object();
    PetView view{.rarities = AddRarityPlates(cell)};
    view.avatar = Picture(cell, "", Fill(8, 4, 8, 32));
    view.bonus = Pill(cell, "icons/coin", "", Bottom(0, 22, kPetCell.x - 16, 26), kInk).text;
    SceneObject& worn = Plate(cell, "Tick", TopRight(16, 17, 27, 29), kGreen, kRound).Object();
    Glyph(worn, "icons/tick", Center(0, 3, 20, 20), kGreen.ink);
    auto& item = cell.Add<UIItemPet>({.view = std::move(view), .objUse = worn, .objSelect = selected});
    // The button is on the cell itself, so a press on the picture or the pill selects the pet as
    // well.
    cell.Add<Button>().clicked.Connect(item, &UIItemPet::ButtonSelectItem);
}

void AddHeader(SceneObject& panel, UIBagPet& bag) {
    // The distances in this row give the centres of the boxes. With their widths they span 24 to
    // 144, 156 to 324, 340 to 528 and 544 to 688, which lines the row up with both sides of the
    // grid's well below.
    bag.settings.txtSlotPet = Pill(panel, "icons/paw", "", TopLeft(84, 76, 120, 40)).text;
    Button& buySlot = AdvertButton(panel, "BuySlot", "+1 slot", TopLeft(240, 76, 168, 56));
    buySlot.clicked.Connect(bag, &UIBagPet::ButtonBuySlotPet);
    bag.settings.iconBuySlotPet = IconOf(buySlot).Object();

    Button& best = TextButton(panel, "Best", "Equip best", TopLeft(434, 76, 188, 56), kBlue);
    best.clicked.Connect(bag, &UIBagPet::ButtonEquipBestPet);
    bag.settings.btnBestPet = best.Object();
    bag.settings.txtMaxSlotPet = Pill(panel, "icons/shop", "", TopLeft(616, 76, 144, 40)).text;
}

void AddDetail(SceneObject& panel, UIBagPet& bag) {
    SceneObject& side = Showcase(panel, Fill(708, 48, 24, 27)).Object();
    // The egg and the text are what shows while no pet's details do. The "_Detail" group is added
    // after them and so lies over them.
    Sticker(side, "icons/egg", Center(0, 70, 200, 200));
    Text(side, "Pets earn extra coins.\nHatch them from eggs in Vezo Dazuverar!", Center(0, -110, 300, 130),
         {.size = 25, .wrap = true});

    SceneObject& detail = Group(side, "_Detail");
    PetView view{.rarities = AddRarityShowcases(detail, 90)};
    view.name = Text(detail, "", Top(0, 42, 300, 52), {.size = 38});
    view.avatar = Picture(detail, "", Center(0, 34, 270, 270));
    Bob(view.avatar->Object(), 10);
    view.bonus = Pill(detail, "icons/coin", "", Bottom(0, 142, 170, 46)).text;

    // Equip and Unequip share this place, and Unequip, added later, would cover the other if both
    // were on. The bag gets both objects so that it can switch them. In a side panel 348 wide this
    // spans 18 to 242, and the delete button 258 to 330.
    constexpr Placement kAction = BottomLeft(130, 56, 224, 74);
    Button& equip = TextButton(detail, "Equip", "Equip", kAction);
    Button& unequip = TextButton(detail, "Unequip", "Unequip", kAction, kBlue);
    Button& remove = IconButton(detail, "Delete", "icons/trash", BottomRight(54, 56, 72, 74), kRed);
    equip.clicked.Connect(bag, &UIBagPet::ButtonEquipSelected);
    unequip.clicked.Connect(bag, &UIBagPet::ButtonUnEquipSelected);
    remove.clicked.Connect(bag, &UIBagPet::ButtonDeletePet);

    bag.settings.detailBanner = detail;
    // The view is moved from here, so whatever needs its parts, such as the Bob on the avatar, has
    // to come earlier.
    bag.settings.detail = std::move(view);
    bag.settings.btnEquip = equip.Object();
    bag.settings.btnUnEquip = unequip.Object();
    bag.settings.btnDelete = remove.Object();
}

void AddDeleteConfirmation(SceneObject& root, UIBagPet& bag) {
    // A child of the bag's root, added after the panel: it lies over the bag and goes out of sight
    // with it.
    const OfferParts popup = AddOfferPopup(root, "Confirm", {"Delete pet?", "It will be gone for good.", kPink});
    Glyph(popup.stage, "icons/trash", Fill(20));
    TextButton(popup.buttons, "Close", "Keep", kOfferButton, kBlue).clicked.Connect(bag, &UIBagPet::CancelDeletePet);
    TextButton(popup.buttons, "Delete", "Delete", kOfferButton, kRed).clicked.Connect(bag, &UIBagPet::ConfirmDeletePet);
    bag.settings.popupDeletePet = popup.root;
}

}  // namespace

void AddPetBag(MapScreens& screens) {
    const PopupParts popup = Popup(screens.pages, "PetBag", {.title = "Pets", .size = {1080, 636}});
    SceneObject& well = Well(popup.panel, Fill(24, 122, 392, 27)).Object();
    // Added before the grid, so the faint paw stays behind the pets and fills the well while there
    // are few.
    Picture(well, "icons/paw", Sized(240, 240)).SetColor(kCream.lip.WithAlpha(0.4f));
    // The well is 1080 - 24 - 392 = 664 wide. Five cells need 5 * 116 + 4 * 12 + 2 * 14 = 656, so
    // a row holds five, and even slightly wider cells would drop it to four.
    SceneObject& grid = ScrollGrid(well, Fill(), kPetCell);
    auto& bag = popup.root.Add<UIBagPet>({.poolerItemPet = {Template("Pet", BuildPetCell), grid}});
    AddHeader(popup.panel, bag);
    AddDetail(popup.panel, bag);
    AddDeleteConfirmation(popup.root, bag);
    popup.close->clicked.Connect(bag, &UIBagPet::ButtonCloseBag);
    Opens(TileButton(*screens.menu, "Pets", "icons/pets", "Pets", Sized(kTileWidth, kTileHeight), kPurple), popup.root);
}

}  // namespace Screens
