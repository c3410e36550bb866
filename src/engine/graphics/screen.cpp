/*
 * Stores what the host and the game tell each other about the display, one set for each run;
 * nothing here acts on the values.
 */
#include "engine/graphics/screen.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace {

struct ScreenState {
    Vec2 size{1280, 720};
    int targetFrameRate = 0;
    Screen::SleepTimeout sleepTimeout = Screen::SleepTimeout::SystemSetting;
};

}  // namespace

Vec2 Screen::Size() { return RunState<ScreenState>().size; }

void Screen::SetSize(int width, int height) {
    // A host may report 0 by 0, for example when minimised; at least 1 keeps divisions by a side
    // valid.
    RunState<ScreenState>().size = {std::max(width, 1), std::max(height, 1)};
}

int Screen::TargetFrameRate() { return RunState<ScreenState>().targetFrameRate; }
void Screen::SetTargetFrameRate(int rate) { RunState<ScreenState>().targetFrameRate = rate; }

Screen::SleepTimeout Screen::SleepTimeoutSetting() { return RunState<ScreenState>().sleepTimeout; }
void Screen::SetSleepTimeout(SleepTimeout timeout) { RunState<ScreenState>().sleepTimeout = timeout; }
