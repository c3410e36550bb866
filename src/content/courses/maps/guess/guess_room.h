#pragma once

#include "content/courses/kit/stage_builder.h"

/// A porch with a sound button, three pictures side by side, and a landing. The map's MapGuess deals what it asks.
struct GuessRoom {
    /// Which picture is right is not known when the route is laid, so its points ride on a child of the room by this
    /// name, for whoever follows them to slide across. Bots leap the lot, and give nothing away.
    static constexpr std::string_view kLane = "Lane";

    void Build(StageBuilder& stage) const;
};
