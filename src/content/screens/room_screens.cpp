/*
 * Builds the display parts that belong to one kind of map: a row of hearts with a refill offer for
 * guess rooms, and a marker dial for the worm's scene. Both Add functions check the session or the
 * map first and return without adding anything if it does not match, so they can be called for any
 * map.
 */
#include "content/screens/room_screens.h"

#include "content/scenes/map_scene.h"
#include "content/screens/kit/kit.h"
#include "content/screens/popups/offer_popup.h"
#include "data/saves/pref.h"
#include "flow/rooms/heart_group_guess.h"
#include "flow/session/game_manager.h"
#include "ui/hud/boss_warning_gui.h"

namespace Screens {
namespace {

using namespace Kit;

/// Shows the rules in the first room, and the refill button while a heart is missing. With none left the revive popup
/// makes the offer.
class GuessPrompts final : public Component {
public:
    struct Settings {
        Ref<SceneObject> rules;
        Ref<SceneObject> button;
    } settings;

private:
    // Both states are worked out again each frame, so code that changes the checkpoint or the
    // hearts has nobody to notify.
    void OnFrame() override {
        settings.rules->SetActive(Pref::CheckPoint() == 0);
        const int hearts = HeartGroupGuess::Instance().CurHeart();
        // With three full hearts, 1 or 2 show the button, while 0 and 3 hide it.
        settings.button->SetActive(hearts > 0 && hearts < HeartGroupGuess::kFullHearts);
    }
};

// Only the filled sticker and the radial cover go to HeartUI. The dark glyph beneath them does
// not, so it stays as the empty slot when the fill is hidden.
HeartUI& AddHeart(SceneObject& row) {
    SceneObject& heart = Group(row, "Heart", Sized(50, 50));
    Glyph(heart, "icons/heart", Fill(), kInk, 0x8A78C0);
    SceneObject& fill = Sticker(heart, "icons/life", Fill()).Object();
    PopIn(fill);
    return heart.Add<HeartUI>({.fill = fill, .lock = RadialCover(heart)});
}

}  // namespace

void AddGuessHearts(MapScreens& screens) {
    if (!screens.session.IsGuessRoom()) return;
    SceneObject& row = Row(*screens.status, Sized(480, 58), 8);
    auto& hearts = row.Add<HeartGroupGuess>();
    for (int i = 0; i < HeartGroupGuess::kFullHearts; ++i) hearts.settings.heartList.emplace_back(AddHeart(row));

    const OfferParts popup = AddOfferPopup(
        screens.pages, "FullHeart", {"More hearts?", "Fill all three hearts again.", kPink, 0xA070FF, 0xF0D4FF, true});
    Sticker(popup.stage, "icons/life", Fill());
    // `root` is bound to the scene object itself, not to the local `popup`, which is gone by the
    // time of a click.
    AdvertButton(popup.buttons, "Get", "Refill", kOfferButton).clicked.Connect(hearts, [&hearts, &root = popup.root] {
        hearts.HealFull(root);
    });
    Closes(*popup.close, popup.root);

    Button& refill = RoundButton(row, "Refill", "icons/plus", Sized(56, 58), kGreen);
    Opens(refill, popup.root);
    // Above the controls' hints, and clear of the band at the foot of the screen where a banner advert may lie.
    const PillParts rules =
        Pill(screens.hud, "icons/sound", "Stand on the button, then jump onto what you hear!", Bottom(0, 118, 620, 36));
    // The component sits on the row, which it does not switch itself, so hiding the rules or the
    // button cannot hide the object that has to show them again. The button starts inactive so
    // that it is not seen before the first frame has checked the hearts.
    row.Add<GuessPrompts>({.rules = rules.root, .button = refill.Object().SetActive(false)});
}

void AddWormIndicator(MapScreens& screens) {
    if (screens.map.map.scene != SceneType::Worm) return;
    // A zero-sized anchor near the middle of the screen. The icon is its child and the distance
    // pill is the icon's child, so the distance travels with the icon.
    SceneObject& dial = Group(screens.hud, "_Worm", Center(0, -30, 0, 0));
    Image& icon = Sticker(dial, "", Sized(64, 64));
    Label& distance = Pill(icon.Object(), "", "", Bottom(0, -16, 78, 32), Color(0x140A2C).WithAlpha(0.85f)).text;
    auto& gui =
        dial.Add<BossWarningGUI>({.iconBoss = icon, .txtDistance = distance, .offset = 215, .dangerDistance = 9});
    dial.Add<GuiSpaceManager>({.bossWarningGUI = gui});
}

}  // namespace Screens
