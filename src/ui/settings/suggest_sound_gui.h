#pragma once

#include "engine/tween/tween.h"

class Image;

/// Suggests turning the sound on, once, when its scene starts on a muted device.
class SuggestSoundGUI final : public Component {
public:
    struct Settings {
        Ref<SceneObject> main;  ///< The popup, which is not this component's own object.
        Ref<Image> fill;
        float fillDuration = 0.5f;
    } settings;

    static bool IsMuted();
    void ShowPopup() { settings.main->SetActive(true); }
    void ClosePopup() { settings.main->SetActive(false); }
    void ButtonClose() { ClosePopup(); }

private:
    void OnEnable() override;
    void OnFirstFrame() override { settings.main->SetActive(IsMuted()); }
    void OnDisable() override;
    void OnMuteStateChanged(bool isMuted);
    void StartFillLoop();
    void StopFillLoop();

    Tween _fillTween;
};
