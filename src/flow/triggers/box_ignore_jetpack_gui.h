#pragma once

#include "engine/scene/component.h"
#include "flow/triggers/player_trigger.h"

/// A zone where falling is part of the course, so the jetpack is not offered.
class BoxIgnoreJetpackGUI final : public Component, public IPlayerTriggerStay, public IPlayerTriggerExit {
public:
    void OnPlayerStay(Test::PlayerController& player) override;
    void OnPlayerExit(Test::PlayerController& player) override;
};
