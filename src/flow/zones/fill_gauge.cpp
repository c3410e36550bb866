/*
 * Counts a fill down frame by frame, with presence in the zone kept apart from the fill itself.
 */
#include "flow/zones/fill_gauge.h"

#include "engine/canvas/image.h"

void FillGauge::SetUp(Ref<Image> bar, float seconds) {
    _bar = std::move(bar);
    _seconds = seconds;
    Cancel();
}

void FillGauge::Enter() {
    if (!std::exchange(_isInside, true)) Press();
}

void FillGauge::Leave() {
    _isInside = false;
    Cancel();
}

void FillGauge::Press() {
    if (std::exchange(_isFilling, true)) return;
    _remaining = _seconds;
    Show(0);
}

void FillGauge::Release() {
    if (_isFilling && !_isInside) Cancel();
}

// Leaves _isInside set, so further contact steps do not restart the fill before Leave.
void FillGauge::Cancel() {
    _isFilling = false;
    Show(0);
}

bool FillGauge::Tick() {
    if (!_isFilling) return false;
    if (_remaining <= 0) {
        _isFilling = false;
        return true;
    }
    _remaining -= Time::Delta();
    // With 0.2 of 0.5 seconds remaining, the bar shows 0.6.
    Show(1 - _remaining / _seconds);
    return false;
}

void FillGauge::Show(float amount) const {
    if (_bar) _bar->SetFillAmount(amount);
}
