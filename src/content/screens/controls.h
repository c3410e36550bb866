#pragma once

#include "engine/scene/scene.h"

class UIVirtualLook;
enum class GamePlayRoomMode;
namespace Test {
class PlayerInputManager;
}

namespace Screens {

struct Controls {
    Ref<SceneObject> root;
    Ref<SceneObject> jump;
    Ref<SceneObject> jetpack;  ///< Up and down, in the jump button's place; starts hidden.
    Ref<UIVirtualLook> look;
};

/// The stick, the look area and the buttons, with the keys that do the same. They lie below every other screen.
Controls AddControls(Scene& scene, Test::PlayerInputManager& input, GamePlayRoomMode mode);

}  // namespace Screens
