#pragma once

#include "playtest/pilot.h"

/// Stands on each room's button, and takes the lane of the picture that goes with the sound it hears.
class GuessPilot final : public Pilot {
public:
    using Pilot::Pilot;

private:
    void PlayStage(int stage) override;
};
