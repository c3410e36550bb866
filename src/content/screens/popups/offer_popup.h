#pragma once

#include "content/screens/kit/popup.h"

namespace Screens {

struct OfferLook {
    std::string_view title;
    std::string_view message;
    Kit::Palette ribbon = Kit::kYellow;
    Color skyTop = 0x38A8FF;
    Color skyBottom = 0xA8E8FF;
    bool closeButton = false;  ///< The red cross; without it, name the button that declines "Close".
};

struct OfferParts : Kit::PopupParts {
    SceneObject& stage;  ///< Floats in the sun rays: put a picture of about 200 by 200 here.
    Label& message;
    SceneObject& buttons;  ///< A row for one or two buttons of kOfferButton.
};

inline constexpr Placement kOfferButton = Kit::Sized(268, 78);

/// The shape that all short popups share: a picture, a line of text and the answers.
OfferParts AddOfferPopup(SceneObject& parent, std::string name, const OfferLook& look);

/// Shows the rectangle advert while the popup is open, and moves the panel aside for it.
void MakeRoomForAdvert(const Kit::PopupParts& popup);

}  // namespace Screens
