/*
 * Plays the object's source 5 seconds after each enabling, then every 30 seconds: at 5, 35, 65.
 */
#include "data/audio/player_audio_loop.h"

#include "engine/audio/audio_source.h"

namespace {

constexpr float kFirstWaitSeconds = 5;
constexpr float kRepeatSeconds = 30;

}  // namespace

Routine PlayerAudioLoop::Repeat() {
    for (float wait = kFirstWaitSeconds;; wait = kRepeatSeconds) {
        co_await Seconds{wait};
        Object().Require<AudioSource>().Play();
    }
}
