#pragma once

#include "engine/scene/component.h"

class Label;

namespace AccessorySystem {

/// Shows the smoothed frame rate, and holds the game to 60 frames a second.
class FPSLogger final : public Component {
public:
    struct Settings {
        Ref<Label> fpsText;
        float updateInterval = 0.1f;  ///< Game seconds between changes of the text.
    } settings;

    float GetCurrentFPS() const { return _deltaTime > 0 ? 1 / _deltaTime : 0; }

private:
    void OnEnable() override;
    void OnFrame() override;

    float _deltaTime = 0;
    float _lastUpdateTime = 0;
};

}  // namespace AccessorySystem
