#pragma once

#include <cstdint>

/// What lies behind Time. Only the frame loop advances it.
struct Clock {
    /// A longer frame slows the game down instead of making it jump.
    static constexpr double kLongestFrame = 0.25;

    double now = 0;
    double unscaledNow = 0;
    double unstepped = 0;  ///< Game time that no fixed step has covered yet.
    float delta = 0;
    float unscaledDelta = 0;
    float wallDelta = 0;
    float scale = 1;
    std::int64_t frame = 0;
    std::int64_t step = 0;
    bool inFixedStep = false;

    void BeginFrame(double seconds, bool frozen);
    /// Takes one fixed step's worth of game time, if there is that much.
    bool TakeStep();
    /// How far the frame has come from the last fixed step towards the next, in 0..1.
    float StepBlend() const;
};
