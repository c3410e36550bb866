#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/core/signal.h"

/// What holds for all sound of the run.
namespace Audio {

/// The group of the sources that name none.
void SetDefaultGroup(MixerGroup group);

/// Muted means that there is no sound device.
bool IsMuted();
Signal<bool>& MuteChanged();

}  // namespace Audio
