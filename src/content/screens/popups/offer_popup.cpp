/*
 * Assembles the common offer popup from kit parts and returns them for the caller to fill; a
 * finished popup can then have its panel moved aside for an advert.
 */
#include "content/screens/popups/offer_popup.h"

#include "content/screens/kit/motion.h"
#include "engine/canvas/layout.h"
#include "services/mrec_views.h"

namespace Screens {

using namespace Kit;

OfferParts AddOfferPopup(SceneObject& parent, std::string name, const OfferLook& look) {
    const PopupParts popup = Popup(parent, std::move(name), {look.title, {608, 484}, look.ribbon, look.closeButton});
    SceneObject& showcase = Showcase(popup.panel, Fill(26, 48, 26, 132), look.skyTop, look.skyBottom).Object();
    float seconds = 0.7f;
    for (const Placement& place :
         {Center(-200, 84, 36, 36), Center(-168, -16, 24, 24), Center(196, 96, 26, 26), Center(178, 4, 38, 38)}) {
        // The sum is stored before it is passed, so the four stars get 0.83, 0.96, 1.09 and 1.22
        // seconds and drift out of step.
        Pulse(Glyph(showcase, "icons/star", place, kYellow.lip, kLemon).Object(), 1.25f, seconds += 0.13f);
    }
    SceneObject& stage = Group(showcase, "_Stage", Center(0, 26, 204, 204));
    Bob(stage, 10);
    Label& message = Text(showcase, look.message, Bottom(0, 42, 520, 68), {.size = 27, .wrap = true});
    return {popup, stage, message, Row(popup.panel, Bottom(0, 70, 556, 78), 20)};
}

void MakeRoomForAdvert(const PopupParts& popup) {
    const UiRect& panel = popup.panel.Require<UiRect>();
    // The row takes the panel's height and vertical position but is 320 wider, 928 for a panel of
    // 608; the extra width is the advert's share.
    SceneObject& row = Row(popup.root, Center(0, panel.AnchoredPosition().y, panel.Width() + 320, panel.Height()), 0);
    popup.panel.SetParent(&row, Keep::LocalPose);
    popup.root.Add<MRECShowUI>({.parent = row.Require<StackLayout>()});
}

}  // namespace Screens
