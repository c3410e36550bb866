/*
 * Passes calls on to the run's Playback, which holds the default group and the mute signal.
 */
#include "engine/audio/audio.h"

#include "engine/audio/playback.h"

namespace Audio {

void SetDefaultGroup(MixerGroup group) { RunState<Playback>().defaultGroup = std::move(group); }

bool IsMuted() { return Playback::IsMuted(); }

Signal<bool>& MuteChanged() { return RunState<Playback>().muteChanged; }

}  // namespace Audio
