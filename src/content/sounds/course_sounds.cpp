/*
 * Synthesises the sounds of the course's buttons, doors, hazards and wind from three building
 * blocks: tones, bursts of noise and struck resonances. RegisterCourseSounds pairs each sound with
 * a recipe, which places its layers on the given Synth by start time. Longer recipes have
 * functions of their own, and the rest are written in place.
 */
#include "content/sounds/sound_shelf.h"
#include "content/sounds/sounds.h"

namespace Sounds {
namespace {

void Shatter(Synth& synth) {
    synth.Add(Hiss{.seconds = 0.3f, .hz = 4200, .level = 1.6f, .decay = 0.05f});
    for (int shard = 0; shard < 16; ++shard) {
        // Squaring the index crowds the shards at the start and thins them out: the second comes
        // at 0.0018 and the last at 0.405, where its level is 0.176. The level falls with time and
        // would go below zero from index 19, so more shards need a gentler slope.
        const float at = shard * shard * 0.0018f;
        synth.Add(Strike{.at = at,
                         .hz = synth.Chance().Range(2200.0f, 5200.0f),
                         .level = 0.5f - at * 0.8f,
                         .decay = 0.035f,
                         .resonance = kWoodBlock});
    }
}

void Splinter(Synth& synth) {
    for (const float at : {0.0f, 0.04f, 0.065f, 0.12f, 0.2f}) {
        // One random pitch serves both layers of a crack, which keeps the noise at six times the
        // strike, between 1200 and 2520.
        const float hz = synth.Chance().Range(200.0f, 420.0f);
        synth.Add(Strike{.at = at, .hz = hz, .level = 1 - 2 * at, .decay = 0.03f, .resonance = kWoodBlock});
        synth.Add(Hiss{.at = at, .hz = hz * 6, .level = 1.2f, .decay = 0.014f});
    }
}

void Gusts(Synth& synth) {
    for (int gust = 0; gust < 4; ++gust) {
        synth.Add(Hiss{.at = 0.7f * gust,
                       .seconds = 1.5f,
                       .hz = gust % 2 ? 750.0f : 380.0f,
                       .toHz = gust % 2 ? 420.0f : 680.0f,
                       .sharpness = 3,
                       .attack = 0.6f,
                       .release = 0.6f});
    }
}

}  // namespace

void RegisterCourseSounds() {
    Shelve(kRedGreenButton, 0.35f, 0.4f, [](Synth& synth) {
        synth.Add(Strike{.hz = 280, .decay = 0.02f, .resonance = kWoodBlock});
        // The second note starts just as the first ends, at 0.04 + 0.08 = 0.12.
        synth.Add(Tone{.at = 0.04f, .seconds = 0.08f, .hz = NoteHz(72), .level = 0.6f, .timbre = kHollow});
        synth.Add(
            Tone{.at = 0.12f, .seconds = 0.22f, .hz = NoteHz(79), .level = 0.6f, .timbre = kHollow, .decay = 0.09f});
    });
    Shelve(kDoor, 0.7f, 0.45f, [](Synth& synth) {
        synth.Add(Strike{.hz = 520, .decay = 0.015f, .resonance = kWoodBlock});
        synth.Add(Hiss{.at = 0.05f,
                       .seconds = 0.42f,
                       .hz = 300,
                       .toHz = 900,
                       .sharpness = 3,
                       .level = 0.5f,
                       .attack = 0.1f,
                       .release = 0.1f});
        // The closing thud lands at 0.45, just before the rising swish ends at 0.47, so the two
        // run together.
        synth.Add(Strike{.at = 0.45f, .hz = 150, .decay = 0.045f, .resonance = kWoodBlock});
    });
    Shelve(kLaunch, 0.55f, 0.45f, [](Synth& synth) {
        synth.Add(Tone{.seconds = 0.54f,
                       .hz = 150,
                       .toHz = 620,
                       .timbre = kMellow,
                       .decay = 0.25f,
                       .release = 0.15f,
                       .vibrato = 0.16f,
                       .vibratoHz = 19});
    });
    Shelve(kGlassBreak, 0.7f, 0.45f, Shatter);
    Shelve(kWoodBreak, 0.45f, 0.5f, Splinter);
    Shelve(kShot, 0.3f, 0.4f, [](Synth& synth) {
        synth.Add(Tone{.seconds = 0.25f, .hz = 700, .toHz = 90, .timbre = kMellow, .attack = 0.001f, .decay = 0.07f});
        synth.Add(Hiss{.seconds = 0.25f, .hz = 1600, .toHz = 400, .level = 0.7f, .decay = 0.05f});
    });
    Shelve(kBlast, 0.9f, 0.6f, [](Synth& synth) {
        synth.Add(Tone{.seconds = 0.6f, .hz = 140, .toHz = 40, .timbre = kMellow, .decay = 0.16f});
        synth.Add(Hiss{.seconds = 0.9f, .hz = 1100, .toHz = 90, .sharpness = 0.7f, .level = 1.4f, .decay = 0.18f});
    });
    Shelve(kBonk, 0.35f, 0.5f, [](Synth& synth) {
        synth.Add(Strike{.hz = 330, .decay = 0.04f, .resonance = kWoodBlock});
        // The tone starts at the strike's own pitch, 330, so both are heard as one knock that
        // sags.
        synth.Add(Tone{.seconds = 0.33f, .hz = 330, .toHz = 160, .decay = 0.08f});
    });
    Shelve(kWindLoop, 2.8f, 0.25f, Gusts, Synth::Ending::Loop);
    Shelve(kWorm, 1.4f, 0.5f, [](Synth& synth) {
        // Two voices about a fifth apart. Both fall to 0.7 of their pitch, 88 to 61.6 and 131 to
        // 91.7, so the interval holds all the way down. The noise below follows the same 700 to
        // 250 sweep as their vowel.
        for (const float hz : {88.0f, 131.0f}) {
            synth.Add(Tone{.seconds = 1.35f,
                           .hz = hz,
                           .toHz = hz * 0.7f,
                           .arch = 0.4f,
                           .timbre = kBrassy,
                           .attack = 0.15f,
                           .release = 0.5f,
                           .vibrato = 0.12f,
                           .vibratoHz = 27,
                           .vowelHz = 700,
                           .toVowelHz = 250});
        }
        synth.Add(Hiss{.seconds = 1.3f, .hz = 700, .toHz = 250, .level = 0.8f, .attack = 0.2f, .release = 0.6f});
    });
}

}  // namespace Sounds
