/*
 * Starts and stops an object's sounds in the run's Playback, whose list is searched for entries
 * with this source.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/playback.h"

void AudioSource::OnEnable() {
    if (settings.playOnEnable) Play();
}

void AudioSource::Play() {
    Playback& playback = RunState<Playback>();
    // Replaces the source's main sound but lets its one-shots ring on, unlike Stop.
    playback.Stop(*this, /*oneShotsToo=*/false);
    _paused = false;
    playback.Start(*this, settings.clip, 1, /*isOneShot=*/false);
}

void AudioSource::PlayOnce(const AudioClip& clip, float volumeScale) {
    RunState<Playback>().Start(*this, clip, volumeScale, /*isOneShot=*/true);
}

void AudioSource::Stop() {
    RunState<Playback>().Stop(*this, /*oneShotsToo=*/true);
    _paused = false;
}

bool AudioSource::IsPlaying() const {
    const auto& sounds = RunState<Playback>().Sounds();
    // A paused source is not playing, even with sounds in the list. One-shots count here, while
    // PlayTime follows the main sound alone.
    return !_paused &&
           std::any_of(sounds.begin(), sounds.end(), [&](const auto& sound) { return sound.source == this; });
}

float AudioSource::PlayTime() const {
    for (const Playback::Sound& sound : RunState<Playback>().Sounds()) {
        if (sound.source == this && !sound.isOneShot) return static_cast<float>(sound.time);
    }
    return 0;
}
