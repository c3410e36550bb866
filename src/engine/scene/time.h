#pragma once

#include <cstdint>

/// The run's two clocks, in seconds: game time, which follows the time scale, and unscaled (real) time.
namespace Time {

inline constexpr float kFixedStep = 0.02f;

/// Game time that this frame covers; inside a fixed step, kFixedStep.
float Delta();
float UnscaledDelta();
/// The frame's length even while the engine is frozen, for whatever froze it.
float WallDelta();

/// Since launch.
float Now();
float UnscaledNow();
std::int64_t FrameCount();

float Scale();
void SetScale(float scale);

}  // namespace Time
