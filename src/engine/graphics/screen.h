#pragma once

#include "engine/core/math.h"

/// The surface that the game is shown on, in pixels: 1280 by 720 until the host says otherwise.
namespace Screen {

Vec2 Size();
inline int Width() { return static_cast<int>(Size().x); }
inline int Height() { return static_cast<int>(Size().y); }
/// Each side is at least one pixel.
void SetSize(int width, int height);

/// The frames a second that the host should not exceed; 0 leaves it to the display.
int TargetFrameRate();
void SetTargetFrameRate(int rate);

/// Whether the display may dim and sleep while the game is idle, as the host's own setting says, or never does.
enum class SleepTimeout { SystemSetting, NeverSleep };
SleepTimeout SleepTimeoutSetting();
void SetSleepTimeout(SleepTimeout timeout);

}  // namespace Screen
