#pragma once

#include "player/controls/ui_virtual_button_bool.h"

class Image;

/// The sprint button. It heats up while it is held, gives out when it is hot, and cools at the same rate.
class BtnHighSpeed final : public UIVirtualButtonBool {
public:
    struct Settings {
        Ref<Image> imgCoolDown;   ///< Its fill is the heat.
        float speedCoolDown = 1;  ///< Heat gained or lost in a second.
    } settings;

    /// The sprint key holds the same button, so it heats up alike.
    void SetKeyHeld(bool held) { _isKeyHeld = held; }

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { _isClick = false; }
    void OnPointerDown(const PointerEvent& /*event*/) override { _isClick = true; }
    void OnPointerUp(const PointerEvent& event) override;
    void OutputButtonClickEvent() override;

    bool _canUse = true;
    bool _isClick = false;
    bool _isKeyHeld = false;
};
