#pragma once

#include "engine/core/math.h"

namespace Test {

class PlayerController;

/// The per-frame checks of what the character touches, and what follows from them.
class ContactProbes {
public:
    explicit ContactProbes(PlayerController& player) : _player(player) {}

    void CheckGround();
    void CheckHead();
    void CheckLadder();
    void CheckSlide();
    /// Whether the character faces a ladder within reach, as the ladder check feels for one.
    bool FacesLadder() const;
    /// How far the feet are above the slope that the slide check feels below them, or 0 without one.
    float HeightAboveSlope() const;
    /// Offers the jetpack during a long fall, and the way back after a very long one.
    void WatchFall();

private:
    Vec3 AboveFeet(float height) const;

    PlayerController& _player;
};

}  // namespace Test
