/*
 * Gives Shelve a length, a peak and a score for each interface and reward clip. A score adds
 * tones, strikes and hisses to the Synth it receives, at times counted in seconds from the clip's
 * start, and may close with an Echo over what it has added. Levels matter only against one
 * another, because the finished mix is scaled to the peak. Whatever rings past the length is cut,
 * so the length decides how much of the last note is heard.
 */
#include "content/sounds/sound_shelf.h"
#include "content/sounds/sounds.h"

namespace Sounds {
namespace {

/// Chimes the notes one after the other.
void Arpeggio(Synth& synth, std::initializer_list<int> notes, float spacing, float decay, float at = 0) {
    for (const int note : notes) {
        synth.Add(Strike{.at = at, .hz = NoteHz(note), .decay = decay});
        // A spacing of 0 leaves the time unchanged, so the notes sound together as a chord.
        at += spacing;
    }
}

void Fanfare(Synth& synth) {
    // The release is a third of the note, so a note of 0.13 s begins to fade about 0.043 s before
    // its end.
    const auto blow = [&](float at, float seconds, int note) {
        synth.Add(Tone{.at = at,
                       .seconds = seconds,
                       .hz = NoteHz(note),
                       .level = 0.5f,
                       .timbre = kBrassy,
                       .attack = 0.02f,
                       .decay = 0.9f,
                       .release = seconds / 3,
                       .vibrato = 0.004f});
    };
    blow(0, 0.13f, 67);
    blow(0.14f, 0.13f, 72);
    blow(0.28f, 0.13f, 76);
    blow(0.42f, 0.26f, 79);
    blow(0.7f, 0.13f, 77);
    // The last single note ends at 0.83 s, just before this chord, which lasts until 1.84 s.
    for (const int note : {60, 72, 76, 79, 84}) blow(0.84f, 1, note);
    Arpeggio(synth, {84, 88, 91, 96}, 0.08f, 0.2f, 0.9f);
    // The third echo comes 0.39 s late, so the chord's echoes end at 2.23 s, inside the clip's 2.3
    // s.
    synth.Echo(0.13f, 0.2f);
}

}  // namespace

void RegisterInterfaceSounds() {
    Shelve(kButton, 0.1f, 0.35f, [](Synth& synth) {
        synth.Add(Tone{.seconds = 0.09f, .hz = 520, .toHz = 980, .timbre = kMellow, .attack = 0.002f, .decay = 0.028f});
    });
    Shelve(kItem, 0.5f, 0.4f, [](Synth& synth) { Arpeggio(synth, {79, 86}, 0.07f, 0.09f); });
    Shelve(kClaim, 1, 0.45f, [](Synth& synth) {
        Arpeggio(synth, {72, 76, 79, 84, 88}, 0.06f, 0.13f);
        synth.Echo(0.11f, 0.25f);
    });
    Shelve(kCheckPoint, 1.1f, 0.5f, [](Synth& synth) {
        Arpeggio(synth, {74, 78, 81}, 0.075f, 0.08f);
        // The run's notes start at 0, 0.075 and 0.15 s; this chord follows at 0.24 s.
        Arpeggio(synth, {74, 86, 90}, 0, 0.2f, 0.24f);
        synth.Echo(0.12f, 0.2f);
    });
    Shelve(kCoin, 0.35f, 0.28f, [](Synth& synth) { Arpeggio(synth, {86, 93}, 0.045f, 0.06f); });
    Shelve(kDiamond, 0.8f, 0.33f, [](Synth& synth) {
        Arpeggio(synth, {88, 92, 95, 100}, 0.04f, 0.1f);
        synth.Echo(0.09f, 0.35f);
    });
    Shelve(kFinish, 2.3f, 0.6f, Fanfare);
    Shelve(kAlarm, 1, 0.22f, [](Synth& synth) {
        for (int beep = 0; beep < 4; ++beep) {
            // Beeps of 0.18 s start at 0, 0.24, 0.48 and 0.72 s, alternating between notes 81 and
            // 76 with a gap of 0.06 s.
            synth.Add(Tone{.at = 0.24f * beep, .seconds = 0.18f, .hz = NoteHz(beep % 2 ? 76 : 81), .timbre = kHollow});
        }
    });
    Shelve(kWhoosh, 0.45f, 0.35f, [](Synth& synth) {
        // Attack and release add up to the whole 0.45 s, so the noise swells for 0.2 s and then
        // fades at once.
        synth.Add(Hiss{.seconds = 0.45f, .hz = 350, .toHz = 2600, .sharpness = 2.5f, .attack = 0.2f, .release = 0.25f});
    });
    Shelve(kEggCrack, 0.35f, 0.5f, [](Synth& synth) {
        for (const float at : {0.0f, 0.05f, 0.075f, 0.15f, 0.17f}) {
            // The pitch comes from the same seeded generator as the noise, so reordering the
            // hisses changes how the later cracks sound.
            synth.Add(Hiss{.at = at, .hz = synth.Chance().Range(1800.0f, 3600.0f), .sharpness = 2, .decay = 0.008f});
            // The knock rises with time, from 900 Hz for the first to 1325 Hz at 0.17 s.
            synth.Add(Strike{.at = at, .hz = 900 + at * 2500, .level = 0.4f, .decay = 0.012f, .resonance = kWoodBlock});
        }
    });
}

}  // namespace Sounds
