/*
 * Runs one endless coroutine that switches the warning effect and the spikes between timed waits.
 */
#include "course/hazards/fire_thorn.h"

namespace {
constexpr float kSecondsAfterWarning = 0.2f;
constexpr float kSecondsRaised = 1.5f;
}  // namespace

Routine FireThorn::Cycle() {
    // Disabling may have stopped an earlier run halfway, with either of the two still showing.
    settings.throne->SetActive(false);
    settings.warningFx->SetActive(false);
    while (true) {
        co_await Seconds{settings.timeDelay};
        settings.warningFx->SetActive(true);
        co_await Seconds{settings.timeWarning};
        settings.warningFx->SetActive(false);
        co_await Seconds{kSecondsAfterWarning};
        settings.throne->SetActive(true);
        co_await Seconds{kSecondsRaised};
        settings.throne->SetActive(false);
        // Runs on into the next round's quiet time, so by default 4 seconds pass between sinking
        // and the warning.
        co_await Seconds{settings.timeSpawn};
    }
}
