/*
 * Scores one short key press for each path in kKeyboards. The score functions only add sounds to a
 * Synth, and the registration at the end pairs each with its path, length and peak.
 */
#include "content/sounds/sound_shelf.h"
#include "content/sounds/sounds.h"

namespace Sounds {
namespace {

void Typewriter(Synth& synth) {
    synth.Add(Hiss{.hz = 3200, .level = 1.5f, .decay = 0.007f});
    // The second, heavier click shares its start with the bell, so the two are heard as one
    // stroke.
    synth.Add(Hiss{.at = 0.035f, .hz = 1900, .level = 2, .decay = 0.012f});
    synth.Add(Strike{.at = 0.035f, .hz = 2350, .level = 0.3f, .decay = 0.03f, .resonance = kBell});
}

void BubblePop(Synth& synth) {
    synth.Add(Tone{.seconds = 0.1f, .hz = 380, .toHz = 1500, .attack = 0.002f, .decay = 0.03f});
}

void Woodblock(Synth& synth) { synth.Add(Strike{.hz = 760, .decay = 0.028f, .resonance = kWoodBlock}); }

void Classic(Synth& synth) {
    synth.Add(Hiss{.hz = 2400, .sharpness = 2, .decay = 0.005f});
    synth.Add(Strike{.at = 0.008f, .hz = 290, .decay = 0.016f, .resonance = kWoodBlock});
    // A second click at under half the first one's level, 0.085 s after it.
    synth.Add(Hiss{.at = 0.085f, .hz = 1700, .sharpness = 2, .level = 0.4f, .decay = 0.006f});
}

void Arcade(Synth& synth) {
    // Holds its level and ends in a release of 5 ms, just as the next note starts seven semitones
    // higher.
    synth.Add(Tone{.seconds = 0.05f, .hz = NoteHz(76), .timbre = kHollow, .release = 0.005f});
    synth.Add(Tone{.at = 0.05f, .seconds = 0.1f, .hz = NoteHz(83), .timbre = kHollow, .decay = 0.04f});
}

void GoldChime(Synth& synth) {
    synth.Add(Strike{.hz = NoteHz(88), .decay = 0.08f});
    synth.Add(Strike{.at = 0.015f, .hz = NoteHz(95), .level = 0.5f, .decay = 0.07f});
}

}  // namespace

// The pairing is by index, so a change in the order of kKeyboards must be repeated here. A length
// has to leave room for the score: Arcade's second tone ends at 0.15 s of its 0.16 s.
void RegisterKeyboardSounds() {
    Shelve(kKeyboards[0], 0.22f, 0.45f, Typewriter);
    Shelve(kKeyboards[1], 0.11f, 0.35f, BubblePop);
    Shelve(kKeyboards[2], 0.17f, 0.4f, Woodblock);
    Shelve(kKeyboards[3], 0.14f, 0.45f, Classic);
    Shelve(kKeyboards[4], 0.16f, 0.22f, Arcade);
    Shelve(kKeyboards[5], 0.38f, 0.3f, GoldChime);
}

}  // namespace Sounds
