/*
 * Turns a time into what a tween shows: Seek finds the loop and the fraction of it, Show eases
 * that, and MoveThroughSteps passes it on to the steps, which Seek in turn. Seek only reports the
 * end; ending the tween is left to its caller, through Finish.
 */
#include "engine/tween/tween_state.h"

#include <limits>

namespace {

/// Frame times are floats, and their sum may fall just short of a duration that they are meant to fill.
constexpr double kTimeSlack = 1e-5;

}  // namespace

double TweenState::Length() const {
    if (loops < 0 && duration > 0) return std::numeric_limits<double>::infinity();
    return delay + duration * std::max(loops, 1);
}

bool TweenState::Seek(double time) {
    // Each callback may kill the tween or destroy its target.
    const auto call = [this](const std::function<void()>& callback) {
        if (callback && IsLive()) callback();
    };
    if (!_started) {
        if (time + kTimeSlack < delay) return false;
        // Set before the callbacks, so that a Seek made from one of them does not start the tween
        // twice.
        _started = true;
        call(begin);
        call(onStart);
    }

    const bool atEnd = time + kTimeSlack >= Length();
    // With delay 1, duration 2 and 3 loops, time 4 gives 1.5 turns: loop 1, half way. Time 7 is
    // the end: 3 turns become loop 2 at fraction 1, not loop 3 at 0.
    const double turns = atEnd || duration <= 0 ? std::max(loops, 1) : std::max(time - delay, 0.0) / duration;
    const auto loop = static_cast<std::int64_t>(turns) - (atEnd ? 1 : 0);
    if (loop > _loop) {
        if (!steps.empty()) {
            // Plays out the old loop's tail, which a long frame may have skipped, then rewinds the
            // steps for the next. Yoyo needs no rewind, as it runs back from there.
            Show(_loop, 1);
            if (loopType != LoopType::Yoyo) MoveThroughSteps(-1);
        }
    }
    _loop = loop;
    Show(loop, turns - static_cast<double>(loop));
    if (onUpdate && IsLive()) onUpdate();
    return atEnd;
}

void TweenState::Finish() {
    if (!IsLive()) return;
    // Set first, so that Complete called from onComplete does nothing.
    killed = true;
    if (onComplete) std::exchange(onComplete, {})();
}

void TweenState::Show(std::int64_t loop, double fraction) {
    if (!IsLive()) return;
    const auto time = static_cast<float>(loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - fraction : fraction);
    const float progress = customEase ? customEase(time) : Eased(ease, time);
    if (apply) apply(loopType == LoopType::Incremental ? progress + static_cast<float>(loop) : progress);
    if (!steps.empty()) MoveThroughSteps(progress * duration);
}

void TweenState::MoveThroughSteps(double time) {
    const double from = std::exchange(_cursor, time);
    if (time < from) {
        // Backwards in reverse order, so that the earliest step has the last word.
        for (std::size_t i = steps.size(); i-- > 0 && IsLive();) {
            Step& step = steps[i];
            // Skips steps not yet reached and those that ended before the new time.
            if (step.start > from + kTimeSlack || time > step.start + step.tween->Length()) continue;
            step.passed = false;
            if (step.tween->_started) step.tween->Seek(time - step.start);
        }
        return;
    }
    for (std::size_t i = 0; i < steps.size() && IsLive(); ++i) {
        if (steps[i].passed || time + kTimeSlack < steps[i].start) continue;
        TweenState& tween = *steps[i].tween;
        if (!tween.IsLive() || !tween.Seek(time - steps[i].start)) continue;
        steps[i].passed = true;
        // Not Finish, which would kill the step and keep it out of later loops.
        if (tween.onComplete && tween.IsLive() && IsLive()) tween.onComplete();
    }
}
