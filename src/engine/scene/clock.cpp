/*
 * Turns real frame times into game time and slices that into fixed steps of 0.02 s. BeginFrame
 * adds to unstepped, TakeStep removes one step at a time, and StepBlend gives the remainder as a
 * fraction of a step. Time reads the run's one Clock; its Delta and Now answer differently inside
 * a fixed step.
 */
#include "engine/scene/clock.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/time.h"

namespace {

constexpr double kStep = 0.02;
static_assert(static_cast<float>(kStep) == Time::kFixedStep);
/// Six frames of 1/60 s are five steps, although their sum falls just short.
constexpr double kRoundingSlack = 1e-9;

}  // namespace

void Clock::BeginFrame(double seconds, bool frozen) {
    const double wall = std::clamp(seconds, 0.0, kLongestFrame);
    const double unscaled = frozen ? 0 : wall;
    wallDelta = static_cast<float>(wall);
    unscaledDelta = static_cast<float>(unscaled);
    delta = static_cast<float>(unscaled * scale);
    unscaledNow += unscaled;
    now += unscaled * scale;
    unstepped += unscaled * scale;
    ++frame;
}

bool Clock::TakeStep() {
    // Because of the slack, unstepped can end a hair below zero, which StepBlend clamps away.
    if (unstepped + kRoundingSlack < kStep) return false;
    unstepped -= kStep;
    ++step;
    return true;
}

float Clock::StepBlend() const { return Clamp01(static_cast<float>(unstepped / kStep)); }

float Time::Delta() {
    const Clock& clock = RunState<Clock>();
    return clock.inFixedStep ? kFixedStep : clock.delta;
}

float Time::UnscaledDelta() { return RunState<Clock>().unscaledDelta; }
float Time::WallDelta() { return RunState<Clock>().wallDelta; }

float Time::Now() {
    const Clock& clock = RunState<Clock>();
    // TakeStep has already taken the current step off unstepped, so this is the time at that
    // step's end: in a first frame of 0.05 s the steps see 0.02 and 0.04.
    return static_cast<float>(clock.inFixedStep ? clock.now - clock.unstepped : clock.now);
}

float Time::UnscaledNow() { return static_cast<float>(RunState<Clock>().unscaledNow); }
std::int64_t Time::FrameCount() { return RunState<Clock>().frame; }
float Time::Scale() { return RunState<Clock>().scale; }
void Time::SetScale(float scale) { RunState<Clock>().scale = std::max(0.0f, scale); }
