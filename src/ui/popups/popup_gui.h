#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

class Image;

/// Closes its popup after a countdown in real time, and shows the no-thanks button half way through.
class PopupGUI final : public Component {
public:
    struct Settings {
        float timeToClose = 3;
        Ref<Image> fill;
        Ref<SceneObject> btnNoThanks;
    } settings;

    /// Raised after the popup has closed.
    Signal<> onShow;

    float TimeToClose() const { return settings.timeToClose; }
    void SetTimeToClose(float seconds) { settings.timeToClose = seconds; }
    void BtnClose();

private:
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void OnFrame() override;
    void Reset();

    float _time = 0;
};
