#pragma once

namespace Test {

class PlayerController;

/// The dust of running and the streaks of sprinting.
class RunEffects {
public:
    explicit RunEffects(PlayerController& player) : _player(player) {}

    void ShowRun(bool show);
    void ShowSprint(bool show);
    void StopAll();

    /// False for a skin that brings an effect or a trail of its own.
    void SetUseDefault(bool use) { _useDefault = use; }
    /// Switches both effects off for such a skin and in the Vezo Dazuverar mode, and on otherwise.
    void Sync();

private:
    PlayerController& _player;
    bool _useDefault = true;
};

}  // namespace Test
