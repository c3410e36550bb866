#include "engine/audio/playback.h"

#include "engine/graphics/camera.h"

namespace {

constexpr float kTailSeconds = 0.15f;
constexpr float kMinPitch = 0.05f;

AudioOutput* Output() { return Engine::Current().BackEnd<AudioOutput>(); }

bool Loops(const Playback::Sound& sound) { return !sound.isOneShot && sound.source->settings.loop; }
float PitchOf(const Playback::Sound& sound) { return std::max(sound.source->settings.pitch, kMinPitch); }

/// Copies of one clip begun in the same frame, which play in step for as long as both last.
bool AreTwins(const Playback::Sound& one, const Playback::Sound& other) {
    return one.begun == other.begun && one.clip == other.clip && Loops(one) == Loops(other) &&
           PitchOf(one) == PitchOf(other) && !one.source->IsPaused() && !other.source->IsPaused();
}

/// Full volume over the first third of the range, which the camera's distance from the player stays within.
float Falloff(const AudioSource& source) {
    const float range = source.settings.range;
    if (range <= 0) return 1;
    const Camera* listener = Camera::Main();
    if (!listener) return 1;
    const float distance = glm::distance(listener->Object().Position(), source.Object().Position());
    const float nearness = InverseLerp(range, range / 3, distance);
    return nearness * nearness;
}

}  // namespace

Playback::Playback() : _wasMuted(IsMuted()) {}

Playback::~Playback() { SilenceAll(); }

bool Playback::IsMuted() { return !Output() || !Output()->IsConnected(); }

void Playback::Start(AudioSource& source, const AudioClip& clip, float volumeScale, bool isOneShot) {
    if (clip.Length() <= 0 || !source.IsActiveAndEnabled()) return;
    _sounds.push_back(
        {.source = &source, .clip = clip, .volumeScale = volumeScale, .isOneShot = isOneShot, .begun = _frame});
}

void Playback::Stop(const AudioSource& source, bool oneShotsToo) {
    std::erase_if(_sounds, [&](Sound& sound) {
        if (sound.source != &source || (sound.isOneShot && !oneShotsToo)) return false;
        Silence(sound);
        return true;
    });
}

void Playback::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        if (Engine::Current().IsFrozen()) SilenceAll();
        if (const bool muted = IsMuted(); std::exchange(_wasMuted, muted) != muted) {
            if (muted && Output()) Log::Warning("The sound device has gone away: the game plays on without sound");
            muteChanged.Raise(muted);
        }
    } else if (phase == FramePhase::End) {
        Advance();
        if (AudioOutput* output = Output()) VoiceAll(*output);
        ++_frame;
    }
}

void Playback::OnAppPause(bool paused) {
    // The next frame takes each sound up again from its play time.
    if (paused) SilenceAll();
}

void Playback::Advance() {
    const float elapsed = Time::UnscaledDelta();
    std::erase_if(_tails, [&](Tail& tail) {
        tail.secondsLeft -= elapsed;
        if (tail.secondsLeft <= 0) Output()->Stop(tail.voice);
        return tail.secondsLeft <= 0;
    });
    std::erase_if(_sounds, [&](Sound& sound) {
        if (std::exchange(sound.isNew, false) || sound.source->IsPaused()) return false;
        sound.time += elapsed * PitchOf(sound);
        if (Loops(sound)) sound.time = std::fmod(sound.time, static_cast<double>(sound.clip.Length()));
        if (sound.time < sound.clip.Length()) return false;
        if (sound.voice && sound.state.loop) Silence(sound);
        if (sound.voice) _tails.push_back({*sound.voice, kTailSeconds});
        return true;
    });
}

float Playback::GainOf(const Sound& sound) const {
    const AudioSource::Settings& settings = sound.source->settings;
    const MixerGroup& group = settings.group ? settings.group : defaultGroup;
    return Clamp01(settings.volume * sound.volumeScale) * group.Gain() * Falloff(*sound.source);
}

void Playback::VoiceAll(AudioOutput& output) {
    // Copies of a clip begun together, as when turrets fire in one volley or coins are taken at once, would add up to
    // one sound many times as loud and take a voice each: the first is heard for all, at the loudest one's level.
    for (std::size_t i = 0; i < _sounds.size(); ++i) {
        Sound& sound = _sounds[i];
        float gain = GainOf(sound);
        bool isCopy = false;
        for (std::size_t j = 0; j < _sounds.size() && !isCopy; ++j) {
            if (j == i || !AreTwins(sound, _sounds[j])) continue;
            isCopy = j < i;
            gain = std::max(gain, GainOf(_sounds[j]));
        }
        Voice(sound, output, isCopy ? 0 : gain);
    }
}

void Playback::Voice(Sound& sound, AudioOutput& output, float gain) const {
    const AudioOutput::VoiceState state{gain, PitchOf(sound), Loops(sound)};
    // What cannot be heard takes no voice, however many sources a course has.
    if (state.gain <= 0 || sound.source->IsPaused()) {
        if (const auto voice = std::exchange(sound.voice, std::nullopt)) output.Stop(*voice);
        return;
    }
    if (sound.voice) {
        if (state != sound.state) output.Adjust(*sound.voice, state);
    } else {
        if (!sound.samples) sound.samples = sound.clip.Request();
        if (sound.samples) {
            // A loop that had to wait for its samples still begins at its beginning.
            if (!std::exchange(sound.wasHeard, true) && state.loop) sound.time = 0;
            sound.voice = output.Start(sound.samples, static_cast<float>(sound.time), state);
        }
    }
    sound.state = state;
}

void Playback::Silence(Sound& sound) {
    if (const auto voice = std::exchange(sound.voice, std::nullopt)) Output()->Stop(*voice);
}

void Playback::SilenceAll() {
    for (Sound& sound : _sounds) Silence(sound);
    for (const Tail& tail : _tails) Output()->Stop(tail.voice);
    _tails.clear();
}
