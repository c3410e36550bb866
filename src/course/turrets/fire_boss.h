#pragma once

#include "engine/scene/component.h"

class Image;

/// The reload of an on-screen fire button.
class FireBoss final : public Component {
public:
    struct Settings {
        Ref<Component> eventFireTrigger;  ///< What hears the button's presses; off during the reload.
        float timeReload = 0;
        Ref<Image> fireReloadFill;
    } settings;

    void Shoot();

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    bool _canFire = true;
    float _time = 0;
};
