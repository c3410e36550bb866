/*
 * Shelves the runner's clips: steps, jumps, hits and the jetpack. Most pair a gliding tone for the
 * body of the sound with a short hiss for its noise. The steps are made in loops that shift the
 * pitch with the index, so an added path in those arrays gets its own variant without a new score.
 * The jetpack differs from the rest in being built to loop.
 */
#include "content/sounds/sound_shelf.h"
#include "content/sounds/sounds.h"

namespace Sounds {

void RegisterRunnerSounds() {
    for (std::size_t i = 0; i < kFootsteps.size(); ++i) {
        // Captured by value, since the score is kept after i is gone. The pitch factors are 1,
        // 1.09, 1.18 and 1.27, which start the tone at 300 to 381 Hz; its end stays at 130 Hz.
        Shelve(kFootsteps[i], 0.11f, 0.16f, [pitch = 1 + 0.09f * i](Synth& synth) {
            synth.Add(Tone{
                .seconds = 0.1f, .hz = 300 * pitch, .toHz = 130, .timbre = kMellow, .attack = 0.002f, .decay = 0.02f});
            synth.Add(Hiss{.hz = 1100 * pitch, .level = 0.5f, .decay = 0.014f});
        });
    }
    for (std::size_t i = 0; i < kLadderSteps.size(); ++i) {
        // Gives 400, 455 and 510 Hz.
        Shelve(kLadderSteps[i], 0.16f, 0.2f, [hz = 400 + 55.0f * i](Synth& synth) {
            synth.Add(Strike{.hz = hz, .decay = 0.026f, .resonance = kWoodBlock});
        });
    }
    Shelve(kJump, 0.2f, 0.3f, [](Synth& synth) {
        synth.Add(Tone{.seconds = 0.19f, .hz = 300, .toHz = 820, .timbre = kMellow, .decay = 0.1f, .release = 0.06f});
        synth.Add(Hiss{.seconds = 0.12f, .hz = 700, .toHz = 2200, .level = 0.15f, .attack = 0.02f, .release = 0.08f});
    });
    Shelve(kLanding, 0.18f, 0.26f, [](Synth& synth) {
        synth.Add(Tone{.seconds = 0.17f, .hz = 210, .toHz = 70, .timbre = kMellow, .attack = 0.002f, .decay = 0.04f});
        synth.Add(Hiss{.hz = 650, .level = 0.5f, .decay = 0.025f});
    });
    Shelve(kHurt, 0.4f, 0.25f, [](Synth& synth) {
        synth.Add(Tone{.seconds = 0.13f, .hz = 400, .toHz = 330, .timbre = kHollow});
        // Starts at the moment the first tone ends and from a lower pitch, so the two read as one
        // falling cry in two steps.
        synth.Add(Tone{.at = 0.13f, .seconds = 0.26f, .hz = 300, .toHz = 190, .timbre = kHollow, .release = 0.15f});
    });
    Shelve(kDeath, 0.85f, 0.5f, [](Synth& synth) {
        synth.Add(Hiss{.seconds = 0.25f, .hz = 1500, .toHz = 300, .decay = 0.05f});
        synth.Add(Tone{.seconds = 0.12f, .hz = 260, .toHz = 80, .decay = 0.05f});
        // Enters under the burst and ends at 0.81 s, inside the clip's 0.85 s. The pitch sways by
        // 5% either way, about eight times on its way down.
        synth.Add(Tone{.at = 0.06f,
                       .seconds = 0.75f,
                       .hz = 740,
                       .toHz = 150,
                       .level = 0.6f,
                       .timbre = kMellow,
                       .attack = 0.02f,
                       .release = 0.35f,
                       .vibrato = 0.05f,
                       .vibratoHz = 11});
    });
    const auto roar = [](Synth& synth) {
        // Two stretches of 0.6 s start half a second apart, so each fades in over 0.1 s while the
        // other fades out. The second runs to 1.1 s, and its last 0.1 s wraps onto the first one's
        // attack. This needs a clip of exactly 1 s and the Loop ending; otherwise the seam would
        // be heard.
        for (const float at : {0.0f, 0.5f}) {
            synth.Add(Hiss{.at = at, .seconds = 0.6f, .hz = 220, .attack = 0.1f, .release = 0.1f});
            synth.Add(Hiss{.at = at, .seconds = 0.6f, .hz = 1300, .level = 0.3f, .attack = 0.1f, .release = 0.1f});
        }
    };
    Shelve(kJetpackLoop, 1, 0.22f, roar, Synth::Ending::Loop);
}

}  // namespace Sounds
