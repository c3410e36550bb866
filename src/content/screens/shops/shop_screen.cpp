/*
 * Assembles the shop popup from its pages, adds the wardrobe, and puts a button in the menu whose
 * BtnShop component knows both. The GUI manager's settings receive the button and the popup last.
 */
#include "content/screens/shops/shop_screen.h"

#include "content/screens/kit/kit.h"
#include "content/screens/map_screens.h"
#include "content/screens/shops/shop_pages.h"
#include "content/wardrobe/wardrobe_screen.h"
#include "ui/gui_manager.h"
#include "ui/shops/play_pauser.h"
#include "ui/shops/shop_gui.h"

namespace Screens {
namespace {

using namespace Kit;

// The number of tabs so far gives the new tab its place, so the order of calls is the order on
// screen: centres at 102, 270, 438 and 606, with gaps of 12. Only the first page and its tab start
// active.
SceneObject& AddPage(ShopGUI& shop, SceneObject& panel, const std::string& name) {
    const bool first = shop.settings.tabs.empty();
    const float middle = 102 + 168 * static_cast<float>(shop.settings.tabs.size());
    const ToggleParts tab = Tab(panel, name, name, TopLeft(middle, 76, 156, 56));
    SceneObject& page = Group(panel, name).SetActive(first);
    shop.settings.tabs.push_back({tab.button, tab.on.SetActive(first), page});
    return page;
}

}  // namespace

void AddShop(MapScreens& screens) {
    const PopupParts popup = Popup(screens.pages, "Shop", {"Shop", {1080, 636}});
    auto& shop = popup.root.Add<ShopGUI>();
    ShopPages::Skins(AddPage(shop, popup.panel, "Skins"));
    ShopPages::Wings(AddPage(shop, popup.panel, "Wings"));
    ShopPages::Keyboards(AddPage(shop, popup.panel, "Keyboards"), screens.gui);
    ShopPages::Packs(AddPage(shop, popup.panel, "Packs"), screens.gui);
    // The pages cover the whole panel and were added after the close button, so it is moved to the
    // end to lie above them.
    popup.close->Object().SetSiblingIndex(popup.panel.ChildCount());
    Closes(*popup.close, popup.root);

    SceneObject& wardrobe = AddWardrobe(screens.pages);
    // GetOrAdd avoids a second PlayPauser if the wardrobe already has one.
    wardrobe.GetOrAdd<PlayPauser>();

    Button& open = TileButton(*screens.menu, "Shop", "icons/shop", "Shop", Sized(kTileWidth, kTileHeight));
    open.clicked.Connect(open.Object().Add<BtnShop>({.baseShop = popup.root, .accessory = wardrobe}),
                         &BtnShop::OnClickBtnShop);
    screens.gui.settings.shopBtn = open.Object();
    screens.gui.settings.popupShop = popup.root;
}

}  // namespace Screens
