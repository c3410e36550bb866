#pragma once

#include "player/jump/jump_rules.h"

namespace Test {

struct JumpEvolutionTuning;

/// The player's jump power and jump count: keeps them saved, tells the screens, and counts the jumps of one flight.
class JumpProgress {
public:
    explicit JumpProgress(const JumpEvolutionTuning& tuning) : _tuning(tuning) {}

    void Load();
    /// Brings the count and the power within what the tier table and the present pet allow, then refills and publishes.
    void FitToData();

    /// These two are 0 outside the Vezo Dazuverar mode.
    float Power() const;
    int Count() const;
    void SetCount(int count);
    int Remaining() const { return _remaining; }
    JumpRules Rules() const;

    /// Begins a new flight.
    void Refill();
    /// Uses up one jump and earns its power. Gives the height of that jump.
    float SpendJump(float baseHeight);
    /// Adds to the time, on the unscaled clock, for which jumps earn twice as much.
    void DoubleGainFor(float seconds);

    void ResetPower();
    void ResetCount();

private:
    void ClampCountToData();
    void AdvanceCount();
    void GainPower();
    void StorePower(float power);
    void PublishPower() const;

    const JumpEvolutionTuning& _tuning;
    int _count = 1;
    float _power = 0;
    int _remaining = 0;
    int _jumpsInFlight = 0;
    float _doubleGainEnd = 0;
};

}  // namespace Test
