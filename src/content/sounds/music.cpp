/*
 * Holds the scenes' tunes as text and registers each one as a looping clip. RegisterMusic walks
 * the table and shelves a score that calls Tune::Play, with the length taken from Tune::Seconds so
 * that the clip ends exactly where the tune comes round again. AddMusic later finds the clip by
 * the scene name in its path.
 */
#include <fmt/format.h>

#include "content/sounds/sound_shelf.h"
#include "content/sounds/tune.h"

namespace Sounds {
namespace {

using enum Instrument;

// Finish scales a tune's loudest sample to this, so a densely scored tune peaks no higher than a
// sparse one.
constexpr float kMusicPeak = 0.75f;

// The scene name becomes the end of the resource path, so it has to match, letter for letter, the
// name given to AddMusic.
struct SceneTune {
    std::string_view scene;
    Tune tune;
};

// Each character is one step of half a beat. A digit or a letter from A starts a note, '-' holds
// it, '.' rests, and a space only separates bars for the reader. Home's first bar "5-358-5." is a
// 5 for two steps, 3 and 5 for one each, 8 for two, 5 for one and a rest. '8' is an octave above
// '1', and A, B and C go on from 9. The drums' length sets the steps in a bar and the chords'
// length the number of bars, so the melody needs as many bars of that size: 16 bars of 6 steps for
// "Chirstmas".
constexpr SceneTune kTunes[] = {
    {"Home",
     {.beatsPerMinute = 104,
      .key = 65,
      .swing = 0.2f,
      .lead = Marimba,
      .backing = Pluck,
      .chords = "16451425",
      .melody = "5-358-5. 6-8A8-6. 4-689-86 5---..23 5-358-9A B-A86-8. 9-864-6. 5-7-9-7.",
      .drums = "k.whk.wh"}},
    {"Obby",
     {.beatsPerMinute = 124,
      .key = 67,
      .lead = Chip,
      .backing = Marimba,
      .chords = "14156451",
      .melody = "1.35.58. 6.8.6-4. 3.58.8A. 9-7-5-.. 6.68.8A. 8.6.4-68 9.75.579 8-5-8-..",
      .bass = "1.15.15."}},
    {"JumpEvolution",
     {.beatsPerMinute = 108,
      .key = 62,
      .lead = Flute,
      .backing = Pluck,
      .chords = "13456425",
      .melody = "3-5-8--7 7-5-3--5 6-8-B--A 9-----5- A--98-6- 8--64-6- 9--86-9- 7---5---",
      .bass = "1--1--5-",
      .figure = "13531353",
      .drums = "k.hk..s."}},
    {"Guess",
     {.beatsPerMinute = 96,
      .key = 69,
      .scale = kDorian,
      .swing = 0.3f,
      .lead = Pluck,
      .backing = Marimba,
      .chords = "14143451",
      .melody = "1.3.5.3. 4.6.4... 1.3.5.8. 6.4.6... 7.5.3.5. 6.8.6.4. 5.7.9.7. 8...5...",
      .bass = "1...5...",
      .figure = "..3...5.",
      .drums = "w.h.w.hh"}},
    {"Worm",
     {.beatsPerMinute = 100,
      .key = 62,
      .scale = kMinor,
      .lead = Reed,
      .backing = Pluck,
      .chords = "11671457",
      .melody = "1--35--- 8-753--- 6--8A-8- 9---7--- 8--58-9A B-A86--- 5--79-7- 7-4-2---",
      .bass = "1.11.15.",
      .figure = "1.551.53",
      .drums = "k.wwk.sw"}},
    {"Kpop",
     {.beatsPerMinute = 128,
      .key = 66,
      .scale = kMinor,
      .lead = Chip,
      .backing = Reed,
      .chords = "16371647",
      .melody = "8.8.58.9 A-8.6-.. 7.7.57.9 9-7.4-.. 8.8.58.A C-A.8-A. B.B.8.6. 7-9-B-9.",
      .bass = ".1.1.1.1",
      .figure = "3..5..3.",
      .drums = "khkhkhks"}},
    {"Squid",
     {.beatsPerMinute = 80,
      .key = 63,
      .scale = kLydian,
      .lead = MusicBox,
      .backing = Flute,
      .chords = "12126325",
      .melody = "5--8--A- 9--6--4- 3--5--8- 9---B--- A--8--6- 7--5--3- 4--6--9- 7---5---",
      .bass = "1-----5-",
      .figure = "1-5-3-5-",
      .drums = "k.....h."}},
    {"Chirstmas",
     {.beatsPerMinute = 132,
      .key = 70,
      .lead = MusicBox,
      .backing = Flute,
      .chords = "1415162514156251",
      .melody = "5-8-78 6-4-6- 5-3-13 2---5- 5-8-9A A-8-6- 9-6-89 7---5- 8-A-98 B-8-6- 5-8-A- 9---7- 8-6-8A 9-6-4- "
                "5-7-9- 8-----",
      .bass = "1-----",
      .figure = "..3.5.",
      .drums = "k.jjj."}},
    {"ChocoCandy",
     {.beatsPerMinute = 116,
      .key = 68,
      .swing = 0.3f,
      .lead = MusicBox,
      .backing = Marimba,
      .chords = "16251625",
      .melody = "8.585.3. 6.363.1. 2.46.9.6 7-5...57 8.A8A.C. A.8.6.8. 9.64.6.9 7.9.5...",
      .bass = "1.5.1.5.",
      .drums = "k.shk.sh"}},
    {"Math",
     {.beatsPerMinute = 112,
      .key = 64,
      .lead = Pluck,
      .backing = MusicBox,
      .chords = "12345645",
      .melody = "1235.3.. 2346.4.. 3457.5.. 4568.6.. 9.7.5.79 A.8.6.8A B.8.6.4. 5.7.5.2.",
      .bass = "1.3.5.3.",
      .figure = "....5.3.",
      .drums = "kwhwkwsw"}},
    {"Teamwork",
     {.beatsPerMinute = 118,
      .key = 65,
      .lead = Reed,
      .backing = Chip,
      .chords = "15154151",
      .melody = "5.558.5. 7.779.7. 8.A.8.53 2-5-5... 6.668.6. 5.558.A. 9.7.5.79 8.8.8...",
      .bass = "1.5.1.5.",
      .drums = "kwswkwss"}},
    {"Honey",
     {.beatsPerMinute = 100,
      .key = 67,
      .swing = 0.28f,
      .lead = Flute,
      .backing = Pluck,
      .chords = "14136425",
      .melody = "35358--- 68684--- 35358-A- 7---5--- 6868A--- 8-6-4-6- 46469-8- 7---5-2-",
      .bass = "1-3-5-3-",
      .drums = "k.hhk.wh"}},
    {"Watermelon",
     {.beatsPerMinute = 120,
      .key = 69,
      .lead = Marimba,
      .backing = Chip,
      .chords = "14511451",
      .melody = "5.58.5.3 4.68.6.4 2.57.9.7 8..5.3.. A.A8.5.8 B.B8.6.8 9.97.5.7 8..8....",
      .bass = "1..3..5.",
      .figure = ".35..35.",
      .drums = "k.hsk.sw"}},
};

}  // namespace

void RegisterMusic() {
    for (const SceneTune& entry : kTunes) {
        const Tune& tune = entry.tune;
        // The score outlives this loop, but the reference stays good because kTunes has static
        // storage. A tune copied into a local variable could not be captured this way.
        const auto score = [&tune](Synth& synth) { tune.Play(synth); };
        // Loop wraps notes that ring past the end round to the beginning, so the last bar runs on
        // into the first. Shelve makes its own string of the path, so the temporary one may go.
        Shelve(fmt::format("music/{}", entry.scene), tune.Seconds(), kMusicPeak, score, Synth::Ending::Loop);
    }
}

}  // namespace Sounds
