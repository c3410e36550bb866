#pragma once

#include "flow/evolution/evolve_pet_unlock_conditions.h"
#include "flow/evolution/jump_progress_watcher.h"

class Image;
class Label;
namespace Test {
class PlayerController;
}

/// The heads-up display of the jump power on its way to the next tier, and of the jumps left in this flight.
class JumpPowerUpgradeUI final : public JumpProgressWatcher, public TovEventListener<EventAirJumpsRemainingChanged> {
public:
    struct Settings {
        Ref<Label> txtJumpCount;
        Ref<Label> txtJumpPower;
        Ref<Image> imgJumpPowerFill;
        Ref<Test::PlayerController> player;    ///< The scene's unless set.
        EvolvePetUnlockConditions::Deps data;  ///< The data manager's unless set.
    } settings;

private:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;
    void OnJumpProgress() override;
    using JumpProgressWatcher::OnEvent;
    void OnEvent(const EventAirJumpsRemainingChanged& event) override;

    Routine RefreshNextFrame();
    void RefreshPowerLine();
    void RefreshCountLine();

    int _shownRemaining = -1;
};
