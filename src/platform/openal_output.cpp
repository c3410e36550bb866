#include "platform/openal_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr int kVoiceCount = 32;
/// A voice cut off midway clicks, so a stop turns its gain down first, which the device ramps over its next update.
/// It is really stopped after a few updates, when the ramp has surely been played.
constexpr double kFadeSeconds = 0.1;

/// The sound libraries print a page of complaints when they find no device.
class QuietStandardError {
public:
    QuietStandardError() : _saved(dup(STDERR_FILENO)) {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (sink < 0) return;
        if (_saved >= 0) dup2(sink, STDERR_FILENO);
        close(sink);
    }
    ~QuietStandardError() {
        if (_saved < 0) return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved;
};

}  // namespace

/// A device with its context, either of which may have failed to open.
struct OpenAlOutput::Connection {
    Connection(ALCdevice* opened, const ALCint* attributes, bool loopback)
        : device(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr), isLoopback(loopback) {}
    Connection(const Connection&) = delete;
    ~Connection() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
    bool isLoopback;
};

std::shared_ptr<OpenAlOutput> OpenAlOutput::OpenDevice() {
    const QuietStandardError quiet;
    return Over(std::make_unique<Connection>(alcOpenDevice(nullptr), nullptr, /*loopback=*/false));
}

std::shared_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback() {
    const QuietStandardError quiet;
    const ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT,
                             ALC_MONO_SOFT,
                             ALC_FORMAT_TYPE_SOFT,
                             ALC_FLOAT_SOFT,
                             ALC_FREQUENCY,
                             AudioClip::kSampleRate,
                             0};
    return Over(std::make_unique<Connection>(alcLoopbackOpenDeviceSOFT(nullptr), format, /*loopback=*/true));
}

std::shared_ptr<OpenAlOutput> OpenAlOutput::Over(std::unique_ptr<Connection> connection) {
    if (!connection->context || !alcMakeContextCurrent(connection->context)) return nullptr;
    return std::shared_ptr<OpenAlOutput>(new OpenAlOutput(std::move(connection)));
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Connection> connection) : _connection(std::move(connection)) {
    for (int i = 0; i < kVoiceCount; ++i) {
        ALuint voice = 0;
        alGenSources(1, &voice);
        if (alGetError() != AL_NO_ERROR) break;
        _voices.push_back(voice);
    }
    _freeVoices = _voices;
    _voiceSamples.resize(_voices.size());
}

OpenAlOutput::~OpenAlOutput() {
    alDeleteSources(static_cast<ALsizei>(_voices.size()), _voices.data());
    for (const auto& [samples, buffer] : _buffers) alDeleteBuffers(1, &buffer);
}

void OpenAlOutput::Capture(std::span<float> samples) {
    alcRenderSamplesSOFT(_connection->device, samples.data(), static_cast<ALCsizei>(samples.size()));
    _capturedSamples += samples.size();
}

double OpenAlOutput::Now() const {
    if (_connection->isLoopback) return static_cast<double>(_capturedSamples) / AudioClip::kSampleRate;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool OpenAlOutput::IsConnected() const {
    ALCint connected = ALC_TRUE;
    alcGetIntegerv(_connection->device, ALC_CONNECTED, 1, &connected);
    return connected != ALC_FALSE;
}

unsigned OpenAlOutput::BufferOf(const AudioClip::Samples& samples) {
    const auto [entry, isNew] = _buffers.try_emplace(samples, 0);
    if (isNew) {
        alGenBuffers(1, &entry->second);
        alBufferData(entry->second, AL_FORMAT_MONO_FLOAT32, samples->data(),
                     static_cast<ALsizei>(samples->size() * sizeof(float)), AudioClip::kSampleRate);
    }
    return entry->second;
}

std::optional<AudioOutput::VoiceId> OpenAlOutput::Start(const AudioClip::Samples& samples, float fromSeconds,
                                                        VoiceState state) {
    TakeBackFaded();
    if (_freeVoices.empty()) return std::nullopt;
    const VoiceId voice = _freeVoices.back();
    _freeVoices.pop_back();
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(BufferOf(samples)));
    SamplesOf(voice) = samples;
    // The device fades in a voice that begins past the first sample. A loop begins where its own end runs on, not in
    // silence, so it starts one sample in; an effect starts on its first, which keeps its attack sharp.
    if (state.loop && fromSeconds * AudioClip::kSampleRate < 1) {
        alSourcei(voice, AL_SAMPLE_OFFSET, 1);
    } else {
        alSourcef(voice, AL_SEC_OFFSET, fromSeconds);
    }
    Adjust(voice, state);
    alSourcePlay(voice);
    return voice;
}

void OpenAlOutput::Adjust(VoiceId voice, VoiceState state) {
    alSourcef(voice, AL_GAIN, state.gain);
    alSourcef(voice, AL_PITCH, state.pitch);
    alSourcei(voice, AL_LOOPING, state.loop ? AL_TRUE : AL_FALSE);
}

void OpenAlOutput::Stop(VoiceId voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) return Free(voice);
    alSourcef(voice, AL_GAIN, 0);
    _fades.push_back({voice, Now() + kFadeSeconds});
}

void OpenAlOutput::Free(VoiceId voice) {
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, 0);
    _freeVoices.push_back(voice);
    SamplesOf(voice) = nullptr;
    // The device's copy of samples that nobody plays any longer, once their clip has let them go.
    std::erase_if(_buffers, [](const auto& entry) {
        if (entry.first.use_count() > 1) return false;
        alDeleteBuffers(1, &entry.second);
        return true;
    });
}

AudioClip::Samples& OpenAlOutput::SamplesOf(VoiceId voice) {
    return _voiceSamples[static_cast<std::size_t>(std::ranges::find(_voices, voice) - _voices.begin())];
}

void OpenAlOutput::TakeBackFaded() {
    const double now = Now();
    std::erase_if(_fades, [&](const Fade& fade) {
        if (fade.until > now) return false;
        Free(fade.voice);
        return true;
    });
    // Better a click than a sound not heard at all.
    if (_freeVoices.empty() && !_fades.empty()) {
        Free(_fades.front().voice);
        _fades.erase(_fades.begin());
    }
}
