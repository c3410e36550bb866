#pragma once

#include <vector>

#include "playtest/pilot.h"

namespace Spire {
struct Island;
}

/// Plays the jump-evolution map as a thrifty player would: it follows the guide, jumps for power, climbs for coins and
/// cups, buys shoes and evolves, until it can reach the summit.
class SpirePilot final : public Pilot {
public:
    /// Seconds on the session's clock.
    struct Milestones {
        std::vector<float> shoes;
        std::vector<float> evolves;
    };

    using Pilot::Pilot;
    const Milestones& Times() const { return _times; }

private:
    void PlayStage(int stage) override;

    // What it does next, most pressing first. Each gives false when it has nothing to do now.
    bool FollowGuide();
    bool BuyShoes();
    bool Evolve();
    bool Climb();
    void JumpForPower();

    void VisitShoeShop();
    void BuyEgg(Vec3 stand);
    /// Walks up to a stand and waits, declining nothing, until it shows that button.
    void StepInto(Vec3 stand, std::string_view button);
    void Press(std::string_view button);
    void CloseAll();

    void RunTo(Vec3 place);
    void Fly(const std::function<void()>& steer, const std::function<bool()>& wantsAnotherJump);
    void HopTo(const Spire::Island& island);
    void ClimbTo(const Spire::Island& goal);
    void ReturnToHub();

    double _nextClimbAt = 0;
    Milestones _times;
};
