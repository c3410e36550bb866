/*
 * Sets up the interface of a map on one canvas: the layers, the hub that gets the on-screen
 * controls, and then the features one by one. The MapScreens value is local and is passed to each
 * feature, so it carries what one feature makes to those that come after it.
 */
#include "content/screens/map_screens.h"

#include "content/scenes/map_scene.h"
#include "content/screens/evolution_screens.h"
#include "content/screens/hud/hud.h"
#include "content/screens/hud/way_back_hint.h"
#include "content/screens/kit/kit.h"
#include "content/screens/pets/pet_screens.h"
#include "content/screens/popups/course_popups.h"
#include "content/screens/popups/gift_popups.h"
#include "content/screens/popups/notices.h"
#include "content/screens/popups/settings_popup.h"
#include "content/screens/reward_screens.h"
#include "content/screens/room_screens.h"
#include "content/screens/shops/shop_screen.h"
#include "ui/gui_manager.h"

namespace Screens {
namespace {

constexpr int kAboveControls = 10;

}  // namespace

void AddMapScreens(MapScene& map) {
    SceneObject& canvas = Canvas::AddScreen(map.scene.Root(), "Screens", kAboveControls);
    // The initialisers run in the order written, and that order stacks the layers: a popup lies
    // above a page because its group is added later.
    MapScreens screens{
        .map = map,
        .session = map.session,
        .gui = canvas.Add<GuiManager>(),
        .hud = Kit::Group(canvas, "Hud"),
        .pages = Kit::Group(canvas, "_Pages"),
        .popups = Kit::Group(canvas, "_Popups"),
        .effects = Kit::Group(canvas, "_Effects"),
    };
    map.gui = screens.gui;
    GuiManager::Settings& hub = screens.gui.settings;
    hub.gameplayGUI = screens.hud;
    hub.controller = map.controls.root;
    hub.btnJump = map.controls.jump;
    hub.btnJetPack = map.controls.jetpack;

    // Each line adds one feature: its screen, and the button that opens it. Later ones lie on top.
    AddHud(screens);
    AddWayBackHint(screens);
    AddShop(screens);
    AddMapSettings(screens);
    // Puts its tile into *screens.menu, which the initialiser above leaves empty, so the column
    // has to be filled in before this call.
    AddPetBag(screens);
    AddShoeShop(screens);
    AddStairPopup(screens);
    AddEggScreens(screens);
    AddGiftPopups(screens);
    AddJetpackPopups(screens);
    AddGuessHearts(screens);
    AddWormIndicator(screens);
    AddCoursePopups(screens);
    AddCupPopup(screens);
    AddRewardFlyIn(screens);
    AddEvolution(screens);

    // Goes on the canvas itself and after the layers, so that notices lie above the flying rewards
    // too.
    AddNotices(canvas, screens.gui);
}

}  // namespace Screens
