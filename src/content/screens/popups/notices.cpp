/*
 * Hangs ready-made notices under a parent and leaves showing them to others. The hub receives the
 * Wi-Fi popup, the toast, the black cover and the advert notice through its settings, whereas the
 * mute card needs no hub and brings its own component.
 */
#include "content/screens/popups/notices.h"

#include "content/screens/kit/kit.h"
#include "content/screens/popups/offer_popup.h"
#include "ui/gui_manager.h"
#include "ui/mess_gui.h"
#include "ui/settings/suggest_sound_gui.h"
#include "ui/settings/wifi_settings_opener.h"

namespace Screens {
namespace {

using namespace Kit;

SceneObject& AddWifiPopup(SceneObject& parent) {
    const OfferParts popup = AddOfferPopup(parent, "Wifi",
                                           {.title = "No connection",
                                            .message = "Advert rewards need a connection.\nYou can still play!",
                                            .closeButton = true});
    Glyph(popup.stage, "icons/wifi", Fill(14));
    TextButton(popup.buttons, "Open", "Wi-Fi settings", Sized(320, 78), kBlue)
        .clicked.Connect(popup.root.Add<WifiSettingsOpener>(), &WifiSettingsOpener::OpenWifiSettings);
    Closes(*popup.close, popup.root);
    return popup.root;
}

/// A switched-off line of text on a dark pill; returns the text.
Label& AddBanner(SceneObject& parent, std::string_view text) {
    SceneObject& pill = Well(parent, Center(0, 150, 640, 58), kMuted.lip, kInk, kRound).Object();
    FadeIn(pill);
    PopIn(pill);
    pill.SetActive(false);
    return Text(pill, text, Fill(24, 0, 24, 2), Plain(27));
}

}  // namespace

void AddNotices(SceneObject& canvas, GuiManager& gui) {
    gui.settings.wifiSetting = AddWifiPopup(canvas);
    SceneObject& toast = Group(canvas, "Toast");
    Label& message = AddBanner(toast, "");
    // AddBanner switches off the pill, not the text, so the label's parent is what has to be
    // turned on. MessGUI itself sits on the group around it, which stays on.
    gui.settings.messGUI = toast.Add<MessGUI>({.txtMess = message, .toast = message.Object().Parent()});
    gui.settings.blackGUI = Backdrop(canvas, "Black", kBlack);
    gui.settings.adsBreakMess = AddBanner(canvas, "Advert break").Object().Parent();
}

void AddMutePopup(SceneObject& parent) {
    // The holder stays on and carries the component, because the card inside starts switched off
    // and has to be opened from outside.
    SceneObject& holder = Group(parent, "_Mute");
    SceneObject& card = Plate(holder, "Mute", TopRight(310, 55, 244, 66), kFrame, 22).Object();
    PopIn(card);
    Glyph(card, "icons/sound", Left(34, 3, 44, 44));
    // A second copy of the icon lies exactly on the first. It is tinted and handed over as the
    // fill, so the plain one shows wherever the fill does not reach.
    Image& waves = Picture(card, "icons/sound", Left(34, 3, 44, 44));
    waves.SetColor(kLemon);
    Text(card, "More fun with sound on!", Fill(62, 4, 56, 10), {.size = 18, .wrap = true});
    auto& gui = holder.Add<SuggestSoundGUI>({.main = card.SetActive(false), .fill = waves});
    CloseButton(card, Right(24, 0, 56, 58)).clicked.Connect(gui, &SuggestSoundGUI::ButtonClose);
}

}  // namespace Screens
