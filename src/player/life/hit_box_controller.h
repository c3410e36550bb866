#pragma once

#include "engine/scene/component.h"

namespace Test {

class ModelManager;
class PlayerController;

/// On the player's trigger collider: the one place where the player meets the course.
class HitBoxController final : public Component {
public:
    struct Settings {
        Ref<PlayerController> playerController;
    } settings;

    /// Takes the player's current body.
    void LoadModel();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Routine ExitMovingPlatform();

    Ref<ModelManager> _modelManager;
    RoutineHandle _exitMoving;
};

}  // namespace Test
