#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/audio_output.h"

/// Sound through OpenAL. One exists at a time.
class OpenAlOutput final : public AudioOutput {
public:
    /// The system's default device; null when there is none.
    static std::shared_ptr<OpenAlOutput> OpenDevice();
    /// A device that is heard only through Capture.
    static std::shared_ptr<OpenAlOutput> OpenLoopback();

    ~OpenAlOutput() override;

    /// Plays on for that many mono samples at AudioClip::kSampleRate. Only for the loopback device.
    void Capture(std::span<float> samples);

    bool IsConnected() const override;
    std::optional<VoiceId> Start(const AudioClip::Samples& samples, float fromSeconds, VoiceState state) override;
    void Adjust(VoiceId voice, VoiceState state) override;
    void Stop(VoiceId voice) override;

private:
    struct Connection;

    /// A stopped voice that is still fading out, until the device has played the fade.
    struct Fade {
        VoiceId voice;
        double until;
    };

    static std::shared_ptr<OpenAlOutput> Over(std::unique_ptr<Connection> connection);
    explicit OpenAlOutput(std::unique_ptr<Connection> connection);
    unsigned BufferOf(const AudioClip::Samples& samples);
    /// Seconds of the device's own time: what it has played, for the loopback device.
    double Now() const;
    void Free(VoiceId voice);
    /// What a taken voice plays, held so that its device copy is kept while it does.
    AudioClip::Samples& SamplesOf(VoiceId voice);
    /// Frees the voices whose fades are over, or, when none is free, the one that has faded longest.
    void TakeBackFaded();

    std::unique_ptr<Connection> _connection;
    std::vector<VoiceId> _voices;
    std::vector<VoiceId> _freeVoices;
    std::vector<AudioClip::Samples> _voiceSamples;
    std::vector<Fade> _fades;
    std::uint64_t _capturedSamples = 0;
    std::map<AudioClip::Samples, unsigned> _buffers;
};
