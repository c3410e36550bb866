/*
 * Synthesises twelve recognisable sounds, from a bell to a frog, out of tones, noise and strikes.
 * Each function adds timed events to the Synth it is given and keeps nothing between calls, and
 * several repeat one short figure at two start times. RegisterGuessSounds ties each recipe to an
 * index in `kGuesses`, so a recipe's place in that list decides which sound it is.
 */
#include <utility>

#include "content/sounds/sound_shelf.h"
#include "content/sounds/sounds.h"

namespace Sounds {
namespace {

void Bell(Synth& synth) {
    // The second strike comes while the first may still be ringing, so the two blend.
    for (const float at : {0.0f, 0.8f}) synth.Add(Strike{.at = at, .hz = 660, .decay = 0.42f, .resonance = kBell});
}

void Drum(Synth& synth) {
    const auto skin = [&](float at, float hz) {
        synth.Add(Tone{.at = at,
                       .seconds = 0.3f,
                       .hz = hz,
                       .toHz = hz * 0.55f,
                       .timbre = kMellow,
                       .attack = 0.001f,
                       .decay = 0.08f});
        synth.Add(Hiss{.at = at, .hz = 1500, .level = 0.5f, .decay = 0.01f});
    };
    const auto snare = [&](float at, float level) {
        synth.Add(Tone{.at = at,
                       .seconds = 0.1f,
                       .hz = 220,
                       .toHz = 170,
                       .level = level * 0.6f,
                       .attack = 0.001f,
                       .decay = 0.03f});
        synth.Add(
            Hiss{.at = at, .seconds = 0.25f, .hz = 3000, .sharpness = 0.6f, .level = level * 1.3f, .decay = 0.055f});
    };
    // A roll of eight hits swells from 0.35 to 0.77 and ends at 0.455. Three falling skins follow,
    // and the lowest one lands together with a full snare at 1.2 as the closing beat.
    for (int hit = 0; hit < 8; ++hit) snare(0.065f * hit, 0.35f + 0.06f * hit);
    skin(0.6f, 230);
    skin(0.75f, 180);
    skin(0.9f, 135);
    skin(1.2f, 120);
    snare(1.2f, 1);
}

// A single held tone whose wail comes from the vibrato alone: at 1.3 swings a second it is slow
// enough to hear as rise and fall, almost three times in 2.2 seconds.
void Siren(Synth& synth) {
    synth.Add(Tone{.seconds = 2.2f,
                   .hz = 900,
                   .timbre = kHollow,
                   .attack = 0.08f,
                   .release = 0.25f,
                   .vibrato = 0.32f,
                   .vibratoHz = 1.3f});
}

void Bird(Synth& synth) {
    // Each phrase is two rising chirps and then five short falling notes. The notes last 0.045 and
    // start 0.06 apart, so a gap of 0.015 keeps them separate. The second phrase ends at about
    // 1.5, inside the 1.6 it is registered with.
    for (const float at : {0.0f, 0.85f}) {
        for (const float chirp : {0.0f, 0.17f}) {
            synth.Add(
                Tone{.at = at + chirp, .seconds = 0.1f, .hz = 2300, .toHz = 3100, .arch = 0.35f, .attack = 0.015f});
        }
        for (int trill = 0; trill < 5; ++trill) {
            synth.Add(Tone{.at = at + 0.36f + 0.06f * trill,
                           .seconds = 0.045f,
                           .hz = 4100,
                           .toHz = 2700,
                           .level = 0.7f,
                           .release = 0.015f});
        }
    }
}

void Clock(Synth& synth) {
    for (int tick = 0; tick < 6; ++tick) {
        // Even ticks are high and odd ones low, which gives the tick and the tock. The last starts
        // at 2.0, which leaves 0.15 of the registered length for it to fade.
        synth.Add(
            Strike{.at = 0.4f * tick, .hz = tick % 2 ? 820.0f : 1250.0f, .decay = 0.014f, .resonance = kWoodBlock});
        synth.Add(Hiss{.at = 0.4f * tick, .hz = 3500, .level = 0.6f, .decay = 0.004f});
    }
}

void Horn(Synth& synth) {
    // The pitches stand at about 5 to 4, a major third. Both sound in a short toot that ends at
    // 0.2 and a long one from 0.32 to 0.94.
    for (const float hz : {405.0f, 507.0f}) {
        synth.Add(Tone{.seconds = 0.2f, .hz = hz, .timbre = kBrassy, .attack = 0.012f, .vowelHz = 1700});
        synth.Add(Tone{.at = 0.32f, .seconds = 0.62f, .hz = hz, .timbre = kBrassy, .attack = 0.012f, .vowelHz = 1700});
    }
}

/// A clapper rattling between two small bells.
void Phone(Synth& synth) {
    for (const float at : {0.0f, 1.05f}) {
        for (int hit = 0; hit < 24; ++hit) {
            // The divisor must stay a float: whole-number division would put all 24 hits at the
            // start of the ring. At 36 hits a second the last falls at 0.64, which leaves a pause
            // before the second ring at 1.05.
            synth.Add(Strike{.at = at + hit / 36.0f, .hz = hit % 2 ? 1320.0f : 1660.0f, .decay = 0.06f});
        }
    }
}

void Train(Synth& synth) {
    for (int chuff = 0; chuff < 12; ++chuff) {
        // Chuffs of 0.18 start 0.19 apart, so they almost touch. Even ones are deeper and louder,
        // which gives the engine its strong and weak beats. The last ends at 2.27, just inside the
        // 2.3 registered.
        synth.Add(Hiss{.at = 0.19f * chuff,
                       .seconds = 0.18f,
                       .hz = chuff % 2 ? 1300.0f : 750.0f,
                       .level = chuff % 2 ? 1.2f : 2,
                       .attack = 0.015f,
                       .decay = 0.055f});
    }
    // The whistle is a minor chord, blown briefly at 0.7 and then held from 1.1 to 1.9 over the
    // chuffs.
    for (const float hz : {523.0f, 622.0f, 784.0f}) {
        synth.Add(Tone{.at = 0.7f,
                       .seconds = 0.3f,
                       .hz = hz,
                       .arch = 0.03f,
                       .level = 0.5f,
                       .timbre = kMellow,
                       .attack = 0.05f,
                       .release = 0.07f});
        synth.Add(Tone{.at = 1.1f,
                       .seconds = 0.8f,
                       .hz = hz,
                       .arch = 0.03f,
                       .level = 0.5f,
                       .timbre = kMellow,
                       .attack = 0.05f,
                       .release = 0.2f});
    }
}

void Water(Synth& synth) {
    for (const float at : {0.0f, 0.42f, 0.68f, 1.15f, 1.4f}) {
        // Each drop draws its own pitch and sweeps up to 2.8 times it, so one at 520 ends at 1456.
        // A tiny splash of noise comes 0.01 before the tone.
        const float hz = synth.Chance().Range(520.0f, 900.0f);
        synth.Add(Hiss{.at = at, .hz = 2800, .level = 0.3f, .decay = 0.003f});
        synth.Add(
            Tone{.at = at + 0.01f, .seconds = 0.11f, .hz = hz, .toHz = hz * 2.8f, .attack = 0.002f, .decay = 0.035f});
    }
    // Called once, after all five drops have been added.
    synth.Echo(0.09f, 0.22f);
}

void Piano(Synth& synth) {
    const auto key = [&](float at, int note) {
        // A key's strings are never quite in tune with one another.
        for (const float detune : {1.0f, 1.002f}) {
            synth.Add(Strike{.at = at, .hz = NoteHz(note) * detune, .decay = 0.33f, .resonance = kString});
        }
        synth.Add(Hiss{.at = at, .hz = 500, .level = 0.4f, .decay = 0.01f});
    };
    float at = 0;
    // `std::exchange` returns the old time and moves `at` on, so the five notes of the run start
    // at 0, 0.17, 0.34, 0.51 and 0.68. The chord has a fixed start at 1, and a longer run would
    // reach into it.
    for (const int note : {60, 62, 64, 65, 67}) key(std::exchange(at, at + 0.17f), note);
    for (const int note : {48, 64, 67, 72}) key(1, note);
}

void Cat(Synth& synth) {
    // Two equal mews, each with an arched pitch and a vowel that closes from 3000 to 700. The
    // second ends at 0.95 + 0.72 = 1.67, so the registered 1.7 has little room for a longer one.
    for (const float at : {0.0f, 0.95f}) {
        synth.Add(Tone{.at = at,
                       .seconds = 0.72f,
                       .hz = 560,
                       .toHz = 430,
                       .arch = 0.5f,
                       .timbre = kBrassy,
                       .attack = 0.12f,
                       .release = 0.25f,
                       .vibrato = 0.012f,
                       .vibratoHz = 9,
                       .vowelHz = 3000,
                       .toVowelHz = 700});
    }
}

/// A croak is a quick run of pulses through the throat.
void Frog(Synth& synth) {
    for (const float at : {0.0f, 0.75f}) {
        // The first run has 55 pulses a second and climbs from 520 to 632. The second starts 0.24
        // into the croak, is faster at 85 a second, and climbs from 760 to 1000. As with the
        // phone, the float divisors keep the pulses apart.
        for (int pulse = 0; pulse < 9; ++pulse) {
            synth.Add(
                Strike{.at = at + pulse / 55.0f, .hz = 520 + 14.0f * pulse, .decay = 0.006f, .resonance = kWoodBlock});
        }
        for (int pulse = 0; pulse < 9; ++pulse) {
            synth.Add(Strike{
                .at = at + 0.24f + pulse / 85.0f, .hz = 760 + 30.0f * pulse, .decay = 0.005f, .resonance = kWoodBlock});
        }
    }
}

}  // namespace

// A recipe that is made longer needs its first number here checked too: the frog's last pulse
// starts at about 1.08 against a registered 1.2.
void RegisterGuessSounds() {
    Shelve(kGuesses[0], 2.6f, 0.6f, Bell);
    Shelve(kGuesses[1], 1.6f, 0.7f, Drum);
    Shelve(kGuesses[2], 2.2f, 0.17f, Siren);
    Shelve(kGuesses[3], 1.6f, 0.3f, Bird);
    Shelve(kGuesses[4], 2.15f, 0.65f, Clock);
    Shelve(kGuesses[5], 1, 0.5f, Horn);
    Shelve(kGuesses[6], 2.1f, 0.45f, Phone);
    Shelve(kGuesses[7], 2.3f, 0.6f, Train);
    Shelve(kGuesses[8], 1.85f, 0.6f, Water);
    Shelve(kGuesses[9], 2.4f, 0.7f, Piano);
    Shelve(kGuesses[10], 1.7f, 0.45f, Cat);
    Shelve(kGuesses[11], 1.2f, 0.65f, Frog);
}

}  // namespace Sounds
