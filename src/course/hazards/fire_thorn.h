#pragma once

#include "engine/scene/component.h"

/// Spikes that warn, rise and sink on a fixed rhythm. What they do on contact is set up on the spikes.
class FireThorn final : public Component {
public:
    struct Settings {
        float timeDelay = 2.0f;  ///< Quiet seconds before the warning.
        float timeWarning = 0.5f;
        float timeSpawn = 2.0f;  ///< Rest after the spikes sink.
        Ref<SceneObject> warningFx;
        Ref<SceneObject> throne;
    } settings;

private:
    void OnEnable() override { StartRoutine(Cycle()); }
    void OnDisable() override { StopAllRoutines(); }
    Routine Cycle();
};
