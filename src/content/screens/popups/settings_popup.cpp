/*
 * Builds the settings popup and its gear button, either with three switches or, on a map, with two
 * look sliders as well. Both forms go through AddPopup, which fixes the panel's height from a row
 * count before the rows exist, so the count has to match what is added in the end. Switches, gear
 * and cross all report to one SettingGUI on the popup's root.
 */
#include "content/screens/popups/settings_popup.h"

#include "content/scenes/map_scene.h"
#include "content/screens/kit/kit.h"
#include "player/controls/look_sliders.h"
#include "services/ads_util.h"
#include "services/mrec_views.h"
#include "ui/settings/setting_gui.h"
#include "ui/settings/sound_btn.h"
#include "ui/shops/play_pauser.h"

namespace Screens {
namespace {

using namespace Kit;

constexpr float kRowWidth = 500;
constexpr float kRowHeight = 76;
/// Degrees a pixel to either side: less than the speed itself, so that it never turns negative.
constexpr float kLookSpeedRange = 0.2f;

SceneObject& AddRow(SceneObject& list, std::string_view glyph, std::string_view caption, const Palette& palette) {
    SceneObject& row = Group(list, "_Setting", Sized(kRowWidth, kRowHeight));
    Glyph(Box(row, Left(28, 0, 54, 54), palette.bottom, 16).Object(), glyph, Center(0, 1, 38, 38), palette.ink);
    Text(row, caption, Left(156, 0, 170, 44), {.size = 27, .color = kInk, .outline = 0, .align = Anchor::kLeft});
    return row;
}

// The name serves both as the object's name and as the caption the player reads, so changing one
// changes the other.
ToggleParts AddSwitch(SceneObject& list, const std::string& name, std::string_view glyph, const Palette& palette) {
    return Switch(AddRow(list, glyph, name, palette), name, Right(58, 0, 116, 58));
}

Slider& AddSlider(SceneObject& list, std::string name, std::string_view glyph, std::string_view caption) {
    return SliderBar(AddRow(list, glyph, caption, kBlue), std::move(name), Right(128, 0, 218, 56));
}

// What a caller needs to extend the popup: the root for further components and the list for
// further rows.
struct SettingsParts {
    SceneObject& root;
    SceneObject& list;
};

/// With the three switches, in a list that has room for `rows` rows.
SettingsParts AddPopup(SceneObject& bar, SceneObject& layer, int rows) {
    // Three rows give 76 * 3 + 106 = 334 and five give 486. Of the 106, the insets of the well
    // below take 48 + 30 = 78, which leaves 28 to spare.
    const float height = kRowHeight * static_cast<float>(rows) + 106;
    const PopupParts popup = Popup(layer, "Settings", {.title = "Settings", .size = {kRowWidth + 100, height}});
    SceneObject& list = Column(Well(popup.panel, Fill(24, 48, 24, 30)).Object(), Fill(), 0);
    const ToggleParts music = AddSwitch(list, "Music", "icons/music", kPink);
    const ToggleParts sound = AddSwitch(list, "Sound", "icons/sound", kYellow);
    const ToggleParts vibration = AddSwitch(list, "Vibration", "icons/vibrate", kPurple);

    auto& gui = popup.root.Add<SettingGUI>({.onBG = music.on, .onFX = sound.on, .onVibarate = vibration.on});
    popup.root.Add<MRECShowController>();
    music.button.clicked.Connect(gui, &SettingGUI::ButtonBG);
    sound.button.clicked.Connect(gui, &SettingGUI::ButtonSFX);
    sound.button.Object().Add<SoundBtn>();
    vibration.button.clicked.Connect(gui, &SettingGUI::ButtonVibarate);
    // The cross calls the same method as the gear, so ButtonSetting has to serve for opening as
    // well as for closing.
    popup.close->clicked.Connect(gui, &SettingGUI::ButtonSetting);
    // The rectangle may have taken the banner's turn, and its controller does not hand it back.
    popup.close->clicked.Connect(gui, [] { AdsUtil::Instance().ShowBannerAd(); });
    IconButton(bar, "Settings", "icons/gear", TopRight(54, 55, 64, 66))
        .clicked.Connect(gui, &SettingGUI::ButtonSetting);
    return {popup.root, list};
}

}  // namespace

// Three is the number of switches that AddPopup adds by itself.
void AddSettings(SceneObject& bar, SceneObject& layer) { AddPopup(bar, layer, 3); }

void AddMapSettings(MapScreens& screens) {
    // Five rows: the three switches and the two sliders added below. The const covers just the
    // returned struct; its members are references, so the root and the list can still be added to.
    const auto [root, list] = AddPopup(screens.hud, screens.pages, 5);
    root.Add<PlayPauser>();
    Slider& speed = AddSlider(list, "LookSpeed", "icons/turn", "Look speed");
    // The component gets the slider's own fill image, so the bar it works on is the one the player
    // drags.
    speed.Object().Add<LookSpeedSlider>(
        {.fill = speed.settings.fill, .valueChange = kLookSpeedRange, .uiVirtualLook = screens.map.controls.look});
    Slider& view = AddSlider(list, "LookView", "icons/eye", "View");
    view.Object().Add<LookViewSlider>({.fill = view.settings.fill, .camera = screens.map.followCamera});
}

}  // namespace Screens
