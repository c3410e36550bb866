#pragma once

#include "engine/scene/component.h"

class StackLayout;

/// Shows the rectangle advert for as long as its screen is open.
class MRECShowController final : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// The same for a screen that makes room for the advert, by moving its content to the right.
class MRECShowUI final : public Component {
public:
    struct Settings {
        Ref<StackLayout> parent;
    } settings;

private:
    void OnEnable() override;
    void OnDisable() override;
};
