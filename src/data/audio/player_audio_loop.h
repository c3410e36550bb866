#pragma once

#include "engine/scene/component.h"

/// Plays the audio source of its object now and then, for as long as it is enabled.
class PlayerAudioLoop final : public Component {
private:
    void OnEnable() override { _routine = StartRoutine(Repeat()); }
    void OnDisable() override { _routine.Stop(); }
    Routine Repeat();

    RoutineHandle _routine;
};
