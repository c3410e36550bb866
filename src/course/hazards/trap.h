#pragma once

#include "engine/scene/component.h"
#include "flow/triggers/player_trigger.h"

/// Kills the player who touches it unshielded.
class Trap : public Component, public IPlayerTriggerStay {
public:
    void OnPlayerStay(Test::PlayerController& player) override;

private:
    virtual void OnKilled() {}
};
