#pragma once

#include "engine/scene/component.h"

class PlayerSound;

namespace Test {

class PlayerController;

/// Beside a body's Animator: turns its events "PlayFootStep", "PlayLadder" and "PlayJump" into the player's sounds.
/// Silent on a body that no player wears.
class PlayerAnimationEvent final : public Component {
public:
    void PlayFootStep();
    void PlayLadder();
    void PlayJump();

private:
    void OnFirstFrame() override;
    PlayerSound* Sound() const;

    Ref<PlayerController> _player;
};

}  // namespace Test
