/*
 * Turns tones, hisses and strikes into samples. Each Add prepares an oscillator and passes it to
 * Mix, which shapes it with an envelope and adds it to what is already in the buffer. Echo then
 * repeats the buffer as it stands, and Finish scales it to the wanted peak, so the order of calls
 * matters: sounds added after Echo get no echo, and nothing should follow Finish.
 */
#include "content/sounds/synth.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Sounds {
namespace {

constexpr float kRate = AudioClip::kSampleRate;
// Kept below half the sample rate, where sines would alias and the filter's tangent would grow
// without bound.
constexpr float kHighestHz = 0.45f * kRate;
/// Glides and filters are worked out only this often, in samples.
constexpr int kControlPeriod = 16;
/// After this many decays nothing audible is left of a strike.
constexpr float kDecaysToSilence = 6;
constexpr float kFadeOutSeconds = 0.02f;
constexpr int kEchoCount = 3;

std::size_t SampleAt(float seconds) { return static_cast<std::size_t>(std::max(seconds, 0.0f) * kRate); }

// Moves by equal ratios, as pitch is heard: from 400 to 1600 Hz it is at 800 Hz halfway. Needs a
// `from` above 0 when there is a target.
float Glide(float from, float to, float progress) { return to > 0 ? from * std::pow(to / from, progress) : from; }

/// One cycle of a timbre, without the harmonics that are too high for the sample rate.
class WaveTable {
public:
    WaveTable(const Timbre& timbre, float hz) {
        for (std::size_t harmonic = 1; harmonic <= timbre.size() && harmonic * hz < kHighestHz; ++harmonic) {
            if (timbre[harmonic - 1] == 0) continue;
            // Fills one entry more than the cycle has, equal to the first, so that At can read
            // index + 1 at the end of the table without wrapping.
            for (int i = 0; i <= kSize; ++i)
                _values[i] += timbre[harmonic - 1] * std::sin(2 * kPi * harmonic * i / kSize);
        }
    }

    /// The phase is in [0, 1).
    float At(float phase) const {
        const int index = static_cast<int>(phase * kSize);
        return glm::mix(_values[index], _values[index + 1], phase * kSize - index);
    }

private:
    static constexpr int kSize = 256;
    std::array<float, kSize + 1> _values{};
};

/// A state-variable filter, which stays stable while it is swept.
class BandPass {
public:
    void Tune(float hz, float sharpness) {
        // Changes the coefficients but not the filter's state, so a sweep goes on smoothly. Until
        // the first call both are 0 and the filter gives silence.
        _gain = std::tan(kPi * std::min(hz, kHighestHz) / kRate);
        _scale = 1 / (1 + _gain * (_gain + 1 / sharpness));
    }

    float Filter(float input) {
        // The band at its centre comes out multiplied by the sharpness, so a sharper filter is
        // also louder there.
        const float band = _scale * (_band + _gain * (input - _low));
        _band = 2 * band - _band;
        _low += 2 * _gain * band;
        return band;
    }

private:
    float _gain = 0;
    float _scale = 0;
    float _band = 0;
    float _low = 0;
};

}  // namespace

// Note 69 is 440 Hz, and 60 gives about 261.6 Hz. The cast comes before the division, which would
// otherwise drop the semitones.
float NoteHz(int note) { return 440 * std::pow(2.0f, static_cast<float>(note - 69) / 12); }

struct Synth::Envelope {
    float at, seconds, level, attack, decay, release;
};

template <class Oscillator>
void Synth::Mix(const Envelope& envelope, Oscillator next) {
    // Calls the oscillator once for each sample, in order, so it may keep state between calls.
    const int count = static_cast<int>(SampleAt(envelope.seconds));
    // The factor for one sample; after `decay` seconds the level has fallen to 1/e, about 0.37.
    const float fall = envelope.decay > 0 ? std::exp(-1 / (envelope.decay * kRate)) : 1;
    // At least one sample long, so an attack or release of 0 doesn't divide by zero.
    const float attackStep = 1 / std::max(envelope.attack * kRate, 1.0f);
    const float releaseStep = 1 / std::max(envelope.release * kRate, 1.0f);
    float level = envelope.level;
    std::size_t index = SampleAt(envelope.at);
    for (int i = 0; i < count; ++i, ++index, level *= fall) {
        if (index >= _samples.size()) {
            // A clip that fades out drops the rest of the sound; a loop carries on at its
            // beginning.
            if (_ending != Ending::Loop) return;
            index %= _samples.size();
        }
        // The two ramps multiply, so a sound shorter than its attack and release together never
        // reaches its full level.
        const float ramps = std::min(i * attackStep, 1.0f) * std::min((count - i) * releaseStep, 1.0f);
        _samples[index] += next(i) * level * ramps;
    }
}

void Synth::Add(const Tone& tone) {
    // Built for the highest pitch of the glide and the arch, so a harmonic too high for any part
    // of them is left out throughout.
    const WaveTable wave(tone.timbre, std::max(tone.hz, tone.toHz) * (1 + tone.arch));
    BandPass mouth;
    float phase = 0;
    float step = 0;
    Mix({tone.at, tone.seconds, tone.level, tone.attack, tone.decay, tone.release}, [&](int i) {
        // True at sample 0, so the step and the filter are set before their first use.
        if (i % kControlPeriod == 0) {
            const float time = i / kRate;
            const float progress = time / tone.seconds;
            const float bend =
                tone.arch * std::sin(kPi * progress) + tone.vibrato * std::sin(2 * kPi * tone.vibratoHz * time);
            step = Glide(tone.hz, tone.toHz, progress) * (1 + bend) / kRate;
            if (tone.vowelHz > 0) mouth.Tune(Glide(tone.vowelHz, tone.toVowelHz, progress), 3);
        }
        const float value = wave.At(phase);
        phase += step;
        // Keeps the phase in the range At needs; one subtraction is enough while the pitch is
        // below the sample rate.
        if (phase >= 1) phase -= 1;
        return tone.vowelHz > 0 ? mouth.Filter(value) : value;
    });
}

void Synth::Add(const Hiss& hiss) {
    BandPass band;
    // With a sharpness of 1 this becomes 1 at a tenth of the sample rate and 2 at a quarter of
    // that frequency.
    float loudness = 1;
    Mix({hiss.at, hiss.seconds, hiss.level, hiss.attack, hiss.decay, hiss.release}, [&](int i) {
        if (i % kControlPeriod == 0) {
            const float hz = Glide(hiss.hz, hiss.toHz, i / kRate / hiss.seconds);
            band.Tune(hz, hiss.sharpness);
            // A low band holds less of the noise's energy; this makes a level mean about what it means for a tone.
            loudness = std::sqrt(0.1f * kRate / (hz * hiss.sharpness));
        }
        return band.Filter(_chance.Range(-1.0f, 1.0f)) * loudness;
    });
}

void Synth::Add(const Strike& strike) {
    for (const Overtone& overtone : strike.resonance) {
        const float hz = strike.hz * overtone.ratio;
        // A resonance with fewer than five overtones leaves the others at level 0.
        if (overtone.level == 0 || hz >= kHighestHz) continue;
        const float decay = strike.decay * overtone.decayShare;
        // Each sample of a sine follows from the two before it.
        const double turn = 2.0 * kPi * hz / kRate;
        // Doubles, because each value is computed from the last ones and rounding errors carry
        // along.
        const double factor = 2 * std::cos(turn);
        double earlier = -std::sin(turn);
        double value = 0;
        // Lasts six decays, by which time the level is down to about 0.25%, and the last of them
        // also ramps to nothing.
        Mix({strike.at, decay * kDecaysToSilence, strike.level * overtone.level, 0.001f, decay, decay}, [&](int) {
            // Returns the value before the update, so the ring starts at sin(0).
            earlier = std::exchange(value, factor * value - earlier);
            return static_cast<float>(earlier);
        });
    }
}

void Synth::Echo(float delay, float feedback) {
    // Echoes are taken from this copy; reading the live buffer would echo the echoes too.
    const std::vector<float> dry(_samples.begin(), _samples.end());
    for (int echo = 1; echo <= kEchoCount; ++echo) {
        const std::size_t shift = SampleAt(delay * echo);
        // A feedback of 0.2 gives levels of 0.2, 0.04 and 0.008.
        const float level = std::pow(feedback, static_cast<float>(echo));
        for (std::size_t i = 0; i < dry.size() && (_ending == Ending::Loop || i + shift < dry.size()); ++i) {
            _samples[(i + shift) % dry.size()] += dry[i] * level;
        }
    }
}

void Synth::Finish(float peak) {
    float loudest = 0;
    for (const float sample : _samples) loudest = std::max(loudest, std::abs(sample));
    // Silence stays as it is, since there is nothing to divide by.
    if (loudest == 0) return;
    for (float& sample : _samples) sample *= peak / loudest;

    // A fade would leave a dip at the loop's seam.
    if (_ending == Ending::Loop) return;
    const std::size_t fade = std::min(SampleAt(kFadeOutSeconds), _samples.size());
    // Counts back from the end, so the very last sample becomes 0 and the clip stops without a
    // click.
    for (std::size_t i = 0; i < fade; ++i) _samples[_samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

}  // namespace Sounds
