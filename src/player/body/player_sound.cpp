/*
 * Plays a randomly picked footstep or ladder clip through one shared AudioSource, drawing volume
 * and pitch anew each time.
 */
#include "player/body/player_sound.h"

#include "engine/audio/audio_source.h"

namespace {

constexpr float kMinPitch = 0.8f;
constexpr float kMaxPitch = 1.1f;

}  // namespace

void PlayerSound::OnCreate() { _footStepSource = Object().Get<AudioSource>(); }

void PlayerSound::PlayFootstep() {
    // An empty list gives Pick nothing to choose from, and returning here leaves the current sound
    // playing.
    if (settings.footsteps.empty()) return;
    Play(Random().Pick(settings.footsteps), settings.footstepMinVolume, settings.footstepMaxVolume);
}

void PlayerSound::PlayLadder() {
    if (settings.ladders.empty()) return;
    Play(Random().Pick(settings.ladders), settings.ladderMinVolume, settings.ladderMaxVolume);
}

void PlayerSound::Play(const AudioClip& clip, float minVolume, float maxVolume) {
    if (!_footStepSource) return;
    AudioSource& source = *_footStepSource;
    // The source is shared, so a new sound cuts off the previous one.
    source.Stop();
    source.settings.clip = clip;
    source.settings.volume = Random().Range(minVolume, maxVolume);
    source.settings.pitch = Random().Range(kMinPitch, kMaxPitch);
    source.Play();
}
