#pragma once

#include "engine/scene/component.h"

class AIBotMovement;

/// On a trigger collider inside a bot: lets traps kill it.
class AiHitBox final : public Component {
private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<AIBotMovement> _ai;
};
