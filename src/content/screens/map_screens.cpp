#include "content/screens/map_screens.h"

#include "content/screens/hud/hud.h"
#include "content/screens/kit/kit.h"
#include "content/screens/popups/course_popups.h"
#include "content/screens/popups/notices.h"
#include "content/screens/popups/settings_popup.h"
#include "ui/gui_manager.h"

namespace Screens {
namespace {

constexpr int kAboveControls = 10;

}  // namespace

MapScreens AddMapScreens(SceneObject& parent, GameManager& session) {
    SceneObject& canvas = Canvas::AddScreen(parent, "Screens", kAboveControls);
    MapScreens screens{
        .session = session,
        .gui = canvas.Add<GuiManager>(),
        .hud = Kit::Group(canvas, "Hud"),
        .pages = Kit::Group(canvas, "_Pages"),
        .popups = Kit::Group(canvas, "_Popups"),
        .effects = Kit::Group(canvas, "_Effects"),
    };
    screens.gui.settings.gameplayGUI = screens.hud;

    // Each line adds one feature: its screen, and the button that opens it. Later ones lie on top.
    AddHud(screens);
    AddMapSettings(screens);
    AddCoursePopups(screens);

    AddNotices(canvas, screens.gui);
    return screens;
}

}  // namespace Screens
