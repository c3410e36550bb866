#pragma once

#include "engine/tween/tween.h"

/// A flourish: whirls about the vertical, then winds down.
class SpinYFastThenSlow final : public Component {
public:
    struct Settings {
        Ref<SceneObject> target;  ///< Its own object when empty.
        float fastDuration = 2;
        float fastDegreesPerSecond = 540;
        float slowDuration = 3;
        float slowDegreesPerSecond = 60;
        Ease slowEase = Ease::Linear;
        bool playOnEnable = true;
        bool useUnscaledTime = false;
    } settings;

    void Play();
    void Stop() { KillTween(); }
    void KillTween() { _sequence.Kill(); }

private:
    void OnEnable() override {
        if (settings.playOnEnable) Play();
    }
    void OnDisable() override { KillTween(); }

    Sequence _sequence;
};
