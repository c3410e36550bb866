#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer.h"
#include "engine/scene/component.h"

/// Plays clips from its object. It keeps its own play time on the unscaled clock, so it behaves the same with and
/// without a sound device. Disabling it stops it, and a disabled one plays nothing.
class AudioSource final : public Component {
public:
    /// All but the clip take effect at once on what is playing.
    struct Settings {
        AudioClip clip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool playOnEnable = false;
        MixerGroup group;  ///< Empty for Audio::SetDefaultGroup's.
        /// Beyond this many metres from the main camera it is silent, fading on the way. 0 is heard everywhere.
        float range = 0;
    } settings;

    /// From the beginning, in place of what Play began before.
    void Play();
    /// Over whatever else the source plays.
    void PlayOnce(const AudioClip& clip, float volumeScale = 1);
    /// These three act on everything that the source plays.
    void Stop();
    void Pause() { _paused = true; }
    void Resume() { _paused = false; }

    /// False while paused.
    bool IsPlaying() const;
    bool IsPaused() const { return _paused; }
    /// Seconds into the clip that Play began; 0 once it has ended.
    float PlayTime() const;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    bool _paused = false;
};
