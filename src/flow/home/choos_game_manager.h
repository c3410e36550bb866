#pragma once

#include "engine/scene/component.h"

/// What the home screen opens by itself: the Wi-Fi hint when the server was not reached, and once a run the wardrobe.
class ChoosGameManager final : public Component {
public:
    struct Settings {
        Ref<SceneObject> wifiSeting;
        Ref<SceneObject> accessory;  ///< The wardrobe screen; optional.
        Ref<SceneObject> btnShop;    ///< Its button, hidden while the wardrobe is switched off.
    } settings;

    /// Whether the wardrobe has already opened by itself in this run.
    static bool IsAccessoryOpen();

private:
    void OnFirstFrame() override;
};
