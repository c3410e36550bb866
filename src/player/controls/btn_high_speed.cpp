/*
 * Turns a held finger or key into sprint on and off, with the image's fill as the heat that limits
 * it.
 */
#include "player/controls/btn_high_speed.h"

#include "engine/canvas/image.h"

void BtnHighSpeed::OnFirstFrame() {
    settings.imgCoolDown->SetFillAmount(0);
    OutputButtonStateValue(false);
}

void BtnHighSpeed::OnFrame() {
    const bool held = _isClick || _isKeyHeld;
    Image& heat = *settings.imgCoolDown;
    heat.SetFillAmount(heat.FillAmount() + (held ? 1.0f : -1.0f) * settings.speedCoolDown * Time::Delta());
    if (held) _canUse = heat.FillAmount() < 1;
    OutputButtonStateValue(held && _canUse);
}

void BtnHighSpeed::OnPointerUp(const PointerEvent& /*event*/) {
    _isClick = false;
    if (!_isKeyHeld) OutputButtonStateValue(false);
}

void BtnHighSpeed::OutputButtonClickEvent() {
    // Letting go does not change _canUse, so a press that ended hot gives no click.
    if (_canUse) UIVirtualButtonBool::OutputButtonClickEvent();
}
