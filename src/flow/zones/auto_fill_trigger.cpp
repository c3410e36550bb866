/*
 * Raises an event when a walk-in fill completes, then either stays spent or empties the bar for
 * another entry.
 */
#include "flow/zones/auto_fill_trigger.h"

namespace {

// FillGauge divides by its duration, so a setting of 0 is raised to this.
constexpr float kShortestFillSeconds = 0.01f;

}  // namespace

void AutoFillTrigger::OnFirstFrame() { Connect(settings.fill, std::max(kShortestFillSeconds, settings.fillDuration)); }

void AutoFillTrigger::OnPlayerInside() {
    if (!_isSpent) gauge.Enter();
}

void AutoFillTrigger::OnPlayerLeft() {
    if (!_isSpent) gauge.Leave();
}

void AutoFillTrigger::OnFilled() {
    _isSpent = settings.oneShot;
    onCompleted.Raise();
    if (!_isSpent) gauge.Cancel();
}
