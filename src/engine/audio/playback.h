#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/core/signal.h"

/// Everything that the run's sources are playing. It advances their play times and keeps the output's voices in step
/// with them. Game code uses AudioSource and Audio instead.
class Playback final : public FrameSystem {
public:
    struct Sound {
        AudioSource* source = nullptr;
        AudioClip clip;
        float volumeScale = 1;
        bool isOneShot = false;
        /// The frame it was begun in.
        std::uint64_t begun = 0;
        double time = 0;
        bool isNew = true;
        bool wasHeard = false;
        /// Held from when they are ready until the sound ends, so that a long clip's stay made while it plays.
        AudioClip::Samples samples;
        std::optional<AudioOutput::VoiceId> voice;
        AudioOutput::VoiceState state;
    };

    Playback();
    ~Playback() override;

    void Start(AudioSource& source, const AudioClip& clip, float volumeScale, bool isOneShot);
    void Stop(const AudioSource& source, bool oneShotsToo);
    const std::vector<Sound>& Sounds() const { return _sounds; }
    static bool IsMuted();

    MixerGroup defaultGroup;
    Signal<bool> muteChanged;

private:
    void OnPhase(FramePhase phase) override;
    void OnAppPause(bool paused) override;
    void Advance();
    void VoiceAll(AudioOutput& output);
    void Voice(Sound& sound, AudioOutput& output, float gain) const;
    void Silence(Sound& sound);
    void SilenceAll();
    float GainOf(const Sound& sound) const;

    std::vector<Sound> _sounds;
    /// Voices of sounds that ended by the engine's clock. The device runs a little behind it, so they may play out.
    struct Tail {
        AudioOutput::VoiceId voice;
        float secondsLeft;
    };
    std::vector<Tail> _tails;
    bool _wasMuted;
    std::uint64_t _frame = 0;
};
