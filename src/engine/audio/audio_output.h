#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"

/// The back end that makes sound heard, given to Engine::Provide. The game runs the same without one.
class AudioOutput {
public:
    using VoiceId = unsigned;
    struct VoiceState {
        float gain = 1;
        float pitch = 1;
        bool loop = false;

        bool operator==(const VoiceState&) const = default;
    };

    virtual ~AudioOutput() = default;

    /// False once the device has gone away.
    virtual bool IsConnected() const = 0;
    /// Nothing when all voices are taken. A voice stays taken until it is stopped, even after its sound has ended.
    virtual std::optional<VoiceId> Start(const AudioClip::Samples& samples, float fromSeconds, VoiceState state) = 0;
    virtual void Adjust(VoiceId voice, VoiceState state) = 0;
    virtual void Stop(VoiceId voice) = 0;
};
