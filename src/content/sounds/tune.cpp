/*
 * Renders a Tune's text into a Synth. Play lays out two passes: the melody, then for each bar the
 * figure and a held chord, then an echo over these, and last the bass and drums, which stay dry.
 * ForEachNote reads the note parts, while chords and drums are indexed directly by bar and step.
 * Seconds uses the same step count and tempo as Play, so the two must change together.
 */
#include "content/sounds/tune.h"

namespace Sounds {
namespace {

constexpr int kPasses = 2;
constexpr int kOctave = 12;

void PlayNote(Synth& synth, Instrument instrument, float at, float seconds, float hz, float level) {
    // The release takes 35% of the note, so short notes keep their shape.
    const auto blow = [&](const Timbre& timbre, float share, float attack, float decay, float vibrato) {
        synth.Add(Tone{.at = at,
                       .seconds = seconds,
                       .hz = hz,
                       .level = level * share,
                       .timbre = timbre,
                       .attack = attack,
                       .decay = decay,
                       .release = seconds * 0.35f,
                       .vibrato = vibrato,
                       .vibratoHz = 5.2f});
    };
    switch (instrument) {
        case Instrument::Marimba:
            // Strikes ring for their own decay and ignore `seconds`, so for these three
            // instruments a held note sounds like a short one. The fields are filled by position:
            // at, hz, level, decay, resonance.
            return synth.Add(Strike{at, hz, level * 1.1f, 0.16f, kWoodBar});
        case Instrument::MusicBox:
            return synth.Add(Strike{at, hz, level * 0.8f, 0.32f, kChime});
        case Instrument::Pluck:
            return synth.Add(Strike{at, hz, level * 0.8f, 0.2f, kString});
        case Instrument::Flute:
            return blow(kMellow, 0.6f, 0.04f, 1.5f, 0.005f);
        case Instrument::Chip:
            return blow(kHollow, 0.65f, 0.005f, 0.35f, 0);
        case Instrument::Reed:
            return blow(kBrassy, 0.42f, 0.025f, 0.7f, 0.004f);
    }
}

void PlayDrum(Synth& synth, char drum, float at) {
    // A character without a case, such as '.', is a silent step.
    switch (drum) {
        case 'k':
            return synth.Add(Tone{
                .at = at, .seconds = 0.16f, .hz = 130, .toHz = 42, .level = 0.7f, .attack = 0.002f, .decay = 0.06f});
        case 's':
            return synth.Add(Hiss{.at = at, .seconds = 0.16f, .hz = 2000, .level = 0.4f, .decay = 0.035f});
        case 'h':
            return synth.Add(Hiss{.at = at, .seconds = 0.06f, .hz = 7500, .level = 0.22f, .decay = 0.014f});
        case 'w':
            return synth.Add(Strike{at, 950, 0.2f, 0.018f, kWoodBlock});
        case 'j':
            return synth.Add(Hiss{.at = at,
                                  .seconds = 0.2f,
                                  .hz = 6200,
                                  .sharpness = 9,
                                  .level = 0.25f,
                                  .attack = 0.008f,
                                  .decay = 0.06f});
    }
}

/// Calls `play(step, steps held, degree from 0)` for each note of a part.
template <class Play>
void ForEachNote(std::string_view part, Play&& play) {
    int step = 0;
    for (std::size_t i = 0; i < part.size(); ++i) {
        const char sign = part[i];
        // Takes no step, so bars can be set apart freely.
        if (sign == ' ') continue;
        if (sign != '-' && sign != '.') {
            // Stops at a space, so a hold doesn't cross into the next bar; a '-' there is silent.
            int held = 1;
            while (i + held < part.size() && part[i + held] == '-') ++held;
            // '1' gives 0, '9' gives 8 and 'A' continues with 9.
            play(step, held, sign >= 'A' ? sign - 'A' + 9 : sign - '1');
        }
        // Holds and rests pass through here too, which keeps the count in time.
        ++step;
    }
}

}  // namespace

// A step is half a beat, or 30 / beatsPerMinute seconds. Home has 2 passes of 8 bars of 8 steps at
// 104 beats: 128 * 30 / 104, about 36.9 s.
float Tune::Seconds() const { return static_cast<float>(kPasses * chords.size() * drums.size()) * 30 / beatsPerMinute; }

void Tune::Play(Synth& synth) const {
    const float stepSeconds = 30 / beatsPerMinute;
    const int barSteps = static_cast<int>(drums.size());
    const int bars = static_cast<int>(chords.size());
    // Swing delays the odd steps: at 0.2, step 3 sounds at 3.2. Steps count from the tune's start,
    // so bars need an even length for the same steps to swing in each.
    const auto timeOf = [&](int step) { return (step + (step % 2) * swing) * stepSeconds; };
    const auto hzOf = [&](int degree, int octaves) {
        // Degrees past the scale's seven climb an octave: degree 9 is scale[2] plus 12. The degree
        // must not be negative.
        return NoteHz(key + scale[degree % 7] + kOctave * (degree / 7 + octaves));
    };
    // The remainder starts the chords again for the second pass.
    const auto rootOf = [&](int bar) { return chords[bar % bars] - '1'; };

    for (int pass = 0; pass < kPasses; ++pass) {
        ForEachNote(melody, [&](int step, int held, int degree) {
            // The melody runs through the whole pass as one part, so extra steps would spill into
            // the next pass.
            const float at = timeOf(pass * bars * barSteps + step);
            PlayNote(synth, lead, at, held * stepSeconds, hzOf(degree, 0), step % 2 ? 0.8f : 1);
            // The second pass adds the backing instrument an octave below the lead.
            if (pass > 0) PlayNote(synth, backing, at, held * stepSeconds, hzOf(degree, -1), 0.4f);
        });
    }
    for (int bar = 0; bar < kPasses * bars; ++bar) {
        // The figure is one bar long and is read against the bar's chord. The remainder of 7 folds
        // high notes back into the octave: a 5 over chord 4 is 3 + 4 = 7, which becomes 0.
        ForEachNote(figure, [&](int step, int held, int degree) {
            PlayNote(synth, backing, timeOf(bar * barSteps + step), held * stepSeconds,
                     hzOf((rootOf(bar) + degree) % 7, -1), 0.36f);
        });
        // Every other degree from the root makes the chord; chord 6 gives 5, 7 and 9, folded to 5,
        // 0 and 2. It lasts half a step beyond the bar, so its release overlaps the next one's
        // attack.
        for (const int degree : {0, 2, 4}) {
            synth.Add(Tone{.at = timeOf(bar * barSteps),
                           .seconds = (barSteps + 0.5f) * stepSeconds,
                           .hz = hzOf((rootOf(bar) + degree) % 7, -1),
                           .level = bar < bars ? 0.05f : 0.09f,
                           .timbre = kMellow,
                           .attack = 0.25f,
                           .release = 0.35f});
        }
    }
    // Before the bass and the drums, which an echo would only muddy.
    synth.Echo(1.5f * stepSeconds, 0.17f);

    for (int bar = 0; bar < kPasses * bars; ++bar) {
        ForEachNote(bass, [&](int step, int held, int degree) {
            synth.Add(Tone{.at = timeOf(bar * barSteps + step),
                           .seconds = held * stepSeconds,
                           .hz = hzOf((rootOf(bar) + degree) % 7, -2),
                           .level = 0.5f,
                           .timbre = kMellow,
                           .attack = 0.008f,
                           .decay = 0.5f,
                           .release = 0.06f});
        });
        // Indexes the drums directly, so a space here would count as a step.
        for (int step = 0; step < barSteps; ++step) PlayDrum(synth, drums[step], timeOf(bar * barSteps + step));
    }
}

}  // namespace Sounds
