#pragma once

#include "content/screens/kit/buttons.h"

namespace Kit {

struct PopupLook {
    std::string_view title;
    Vec2 size{560, 480};  ///< At most 1080 by 636.
    Palette ribbon = kYellow;
    bool closeButton = true;  ///< Without it, name the button that declines "Close".
};

struct PopupParts {
    SceneObject& root;   ///< Covers the screen, and starts switched off.
    SceneObject& panel;  ///< Put the contents here, from 46 below its top to 28 above its bottom.
    Label& title;
    Button* close;  ///< Does nothing until it is connected: `Closes(*popup.close, popup.root)`.
};

/// A titled panel over a dim backdrop that blocks what is behind it. It pops in whenever its root is switched on.
PopupParts Popup(SceneObject& parent, std::string name, const PopupLook& look);

/// A switched-off object that covers the screen, dims it and blocks it: for a screen with no panel.
SceneObject& Backdrop(SceneObject& parent, std::string name, Color color = kDim);

}  // namespace Kit
