#pragma once

#include "engine/scene/component.h"

namespace Test {
class PlayerController;
}

/// Explains one control in the first map that the player ever enters, until that control has been used. Its object's
/// name tells it from the others in the save.
class ControlHint final : public Component {
public:
    struct Settings {
        bool (*isInUse)(const Test::PlayerController& player) = nullptr;
        Ref<SceneObject> view;  ///< Hidden while the game stands still.
    } settings;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
};
