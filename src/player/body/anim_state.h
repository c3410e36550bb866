#pragma once

#include <string_view>

#include "engine/scene/component.h"

class Animator;

/// The names are also those of the animator's states and triggers.
enum class PlayerAnimState { Run, Idle, Jump, Jetpack, Lader, Attack, Dead, Fly, Slide };

std::string_view NameOf(PlayerAnimState state);

/// Stands between game code and the Animator on the same object, and remembers the last state set.
class AnimState final : public Component {
public:
    struct Settings {
        int jumpVariantCount = 4;
    } settings;

    PlayerAnimState State() const { return _playerState; }
    ::Animator* Animator() const { return _animator.Get(); }
    int JumpVariantCount() const { return std::max(settings.jumpVariantCount, 1); }

    /// Cross-fades, unless the state is already the current one.
    void SetState(PlayerAnimState state, bool replayJumpIfSame = false);
    /// Sets the animator trigger named like the state, unless it is already the current one.
    void TriggerState(PlayerAnimState state);
    void SetSpeed(float speed);

    int PickJumpVariantAvoidingLastTwo();

private:
    void OnCreate() override;

    Ref<::Animator> _animator;
    PlayerAnimState _playerState = PlayerAnimState::Idle;
    int _jumpVariantLast = -1;
    int _jumpVariantBeforeLast = -1;
};
