#pragma once

#include "engine/scene/component.h"

class Button;
class Label;

/// The popup in which cups are claimed, or tripled for a rewarded advert.
class GetCupGUI final : public Component {
public:
    struct Settings {
        Ref<Label> txtCup;
        Ref<Button> btnClaimCup;
        Ref<Button> btnGetX3;
    } settings;

    void ShowPopupGetCup(int cup);

private:
    void OnCreate() override;
    void Grant(int multiplier);

    int _cup = 0;
    int _openings = 0;
};
