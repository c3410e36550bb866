#pragma once

#include <array>
#include <string_view>

#include "content/sounds/synth.h"

namespace Sounds {

enum class Instrument { Marimba, MusicBox, Pluck, Flute, Chip, Reed };

/// Semitones above the key note.
using Scale = std::array<int, 7>;
inline constexpr Scale kMajor{0, 2, 4, 5, 7, 9, 11};
inline constexpr Scale kMinor{0, 2, 3, 5, 7, 8, 10};
inline constexpr Scale kDorian{0, 2, 3, 5, 7, 9, 10};
inline constexpr Scale kLydian{0, 2, 4, 6, 7, 9, 11};

/// A piece of music that loops. It is played through twice, the second time with a second voice and fuller backing.
/// Each character of a part is half a beat, and all bars are as long as the drums' pattern.
struct Tune {
    float beatsPerMinute = 110;
    int key = 72;  ///< The note of the melody's first degree.
    Scale scale = kMajor;
    float swing = 0;  ///< The share of a step by which every other one comes late.
    Instrument lead = Instrument::Marimba;
    Instrument backing = Instrument::Pluck;
    /// For each bar, the degree that its chord stands on.
    std::string_view chords;
    /// Degrees of the scale, 1 to 9 and then A, B, C; '-' holds a note, '.' rests, and a space follows each bar.
    std::string_view melody;
    /// One bar each, in degrees from the chord's root.
    std::string_view bass = "1-.15-.5";
    std::string_view figure = ".3.5.3.5";
    /// 'k' kick, 's' snare, 'h' hi-hat, 'w' woodblock, 'j' jingle.
    std::string_view drums = "khshkhsh";

    float Seconds() const;
    void Play(Synth& synth) const;
};

}  // namespace Sounds
