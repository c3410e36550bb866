#pragma once

#include <array>
#include <span>

#include "engine/core/random_generator.h"

namespace Sounds {

/// The levels of a tone's first harmonics.
using Timbre = std::array<float, 8>;
inline constexpr Timbre kPure{1};
inline constexpr Timbre kMellow{1, 0.3f, 0.12f, 0.04f};
inline constexpr Timbre kHollow{1, 0, 0.33f, 0, 0.16f, 0, 0.07f};
inline constexpr Timbre kBrassy{1, 0.7f, 0.5f, 0.36f, 0.25f, 0.17f, 0.1f, 0.05f};

/// One way in which a struck thing rings.
struct Overtone {
    float ratio = 1;
    float level = 0;
    float decayShare = 1;
};
using Resonance = std::array<Overtone, 5>;
inline constexpr Resonance kChime{{{1, 1}, {2, 0.3f, 0.6f}, {4.07f, 0.12f, 0.25f}}};
inline constexpr Resonance kWoodBar{{{1, 1}, {4, 0.3f, 0.25f}, {9.9f, 0.06f, 0.1f}}};
inline constexpr Resonance kWoodBlock{{{1, 1}, {1.58f, 0.5f, 0.7f}, {2.41f, 0.3f, 0.5f}}};
inline constexpr Resonance kBell{
    {{0.5f, 0.4f, 1.3f}, {1, 1}, {1.19f, 0.5f, 0.7f}, {2, 0.6f, 0.5f}, {3.01f, 0.35f, 0.3f}}};
inline constexpr Resonance kString{
    {{1, 1}, {2, 0.55f, 0.7f}, {3.003f, 0.3f, 0.5f}, {4.01f, 0.16f, 0.35f}, {5.02f, 0.09f, 0.25f}}};

// Times are seconds. A decay is the time in which the level falls to about a third; 0 holds the level.

struct Tone {
    float at = 0;
    float seconds = 0.2f;
    float hz = 440;
    float toHz = 0;  ///< Glides there; 0 stays.
    float arch = 0;  ///< The share by which the pitch rises in the middle.
    float level = 1;
    Timbre timbre = kPure;
    float attack = 0.004f;
    float decay = 0;
    float release = 0.03f;
    float vibrato = 0;  ///< As a share of the pitch.
    float vibratoHz = 6;
    float vowelHz = 0;  ///< A resonance like a mouth's, which glides to `toVowelHz`; 0 for none.
    float toVowelHz = 0;
};

/// Noise in a band around a frequency.
struct Hiss {
    float at = 0;
    float seconds = 0.1f;
    float hz = 2000;
    float toHz = 0;
    float sharpness = 1;  ///< Higher is a narrower band.
    float level = 1;
    float attack = 0.001f;
    float decay = 0;
    float release = 0.02f;
};

struct Strike {
    float at = 0;
    float hz = 440;
    float level = 1;
    float decay = 0.2f;
    Resonance resonance = kChime;
};

/// The frequency of a note by its number: 60 is middle C, and a step is a semitone.
float NoteHz(int note);

/// Adds sounds together into a clip's samples. It touches no game state, so it can run on any thread.
class Synth {
public:
    enum class Ending {
        FadeOut,
        Loop,  ///< What rings past the end is heard at the beginning, so that the seam is inaudible.
    };

    Synth(std::span<float> samples, Ending ending) : _samples(samples), _ending(ending) {}

    void Add(const Tone& tone);
    void Add(const Hiss& hiss);
    void Add(const Strike& strike);
    /// Repeats everything so far three times, each fainter by `feedback`.
    void Echo(float delay, float feedback);
    /// The last step: scales the whole so that its loudest sample is `peak`.
    void Finish(float peak);

    /// The same numbers every time the sound is made.
    RandomGenerator& Chance() { return _chance; }

private:
    struct Envelope;
    template <class Oscillator>
    void Mix(const Envelope& envelope, Oscillator next);

    std::span<float> _samples;
    Ending _ending;
    RandomGenerator _chance{1};
};

}  // namespace Sounds
