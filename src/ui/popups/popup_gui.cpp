/*
 * Counts an open popup down, drains its fill, and at the end closes it through the same path as
 * the close button.
 */
#include "ui/popups/popup_gui.h"

#include "engine/canvas/image.h"
#include "framework/helpers/helper.h"

void PopupGUI::BtnClose() {
    Object().SetActive(false);
    onShow.Raise();
}

void PopupGUI::OnFrame() {
    _time += Time::UnscaledDelta();
    // Leaving here also keeps a limit of zero from reaching the division below.
    if (_time >= settings.timeToClose) return BtnClose();
    const float left = 1 - _time / settings.timeToClose;
    if (settings.fill) settings.fill->SetFillAmount(left);
    // With a limit of 3 seconds this first holds just after 1.5.
    if (left < 0.5f) PimEx::Helper::SetAcive(settings.btnNoThanks, true);
}

void PopupGUI::Reset() {
    _time = 0;
    if (settings.fill) settings.fill->SetFillAmount(0);
    PimEx::Helper::SetAcive(settings.btnNoThanks, false);
}
