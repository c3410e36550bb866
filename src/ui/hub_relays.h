#pragma once

#include "engine/scene/component.h"

// Small components that pass a button or a switch on to the hub or the session.

class EndGUI final : public Component {
public:
    void BtnRestartAndNext();
};

class ButtonChangeJetpack final : public Component {
public:
    void OnClick();
};

/// Tells the hub while its screen covers the display.
class UITopLayerEnable final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};
