/*
 * Runs a screen through opening and closing, with _isOpenning as the state that both methods test
 * and set. With an animation, the callback given to it ends the transition; without one,
 * everything happens within the call.
 */
#include "framework/screens/base_gui.h"

#include "engine/canvas/canvas.h"

namespace QorExtension::GUI {

void BaseGUI::Open(std::span<const std::any> /*initParams*/, const Callback& finish) {
    if (std::exchange(_isOpenning, true)) return;
    if (!anim) {
        if (finish) finish();
        Object().SetActive(true);
        return;
    }
    Object().SetActive(true);
    _isAnimating = true;
    anim->Open(Bind([this, finish] {
        _isAnimating = false;
        if (finish) finish();
    }));
}

void BaseGUI::Close(const Callback& finish) {
    // Closing a screen that is not open still calls `finish` and switches the object off.
    if (!std::exchange(_isOpenning, false) || !anim) {
        if (finish) finish();
        Object().SetActive(false);
        return;
    }
    _isAnimating = true;
    anim->Close(Bind([this, finish] {
        _isAnimating = false;
        Object().SetActive(false);
        if (finish) finish();
    }));
}

Canvas* BaseGUI::MainCanvas() const { return Object().Get<Canvas>(); }

}  // namespace QorExtension::GUI
