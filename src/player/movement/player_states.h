/*
 * Ways of moving share one interface, through which the player runs the current one: the frame
 * update checks contacts or counts time, the fixed update moves the character, and enter and exit
 * set the pose and tidy the motion. The states keep no motion of their own but change the
 * player's, so what one leaves behind is where the next begins. Their objects outlast a switch, so
 * the slope and the flight time must be set before their state is entered.
 */
#pragma once

#include <string_view>

#include "engine/core/ref.h"

class AnimState;
class SceneObject;
enum class PlayerAnimState;

namespace Test {

class PlayerController;

class IState {
public:
    virtual ~IState() = default;
    virtual void OnEnter() = 0;
    virtual void OnUpdate() = 0;
    virtual void OnFixUpdate() = 0;
    virtual void OnExit() = 0;
};

/// A way of moving: it decides which checks run each frame and how the character moves each fixed step.
class PlayerStateMachine : public IState {
public:
    PlayerStateMachine(PlayerController& player, AnimState* animState);

    // Overrides do not call these logging versions.
    void OnEnter() override;
    void OnExit() override;
    void OnFixUpdate() override {}
    void OnUpdate() override {}

    /// "ground", "ladder", "wind", "slide", "jetpack" or "attack".
    virtual std::string_view Name() const = 0;
    void SetAnim(AnimState* animState);

protected:
    // Returns early if the pose already shows, which lets the slide call it on each fixed step.
    void Animate(PlayerAnimState state) const;

    PlayerController& _player;

private:
    // Null until SetAnim; Animate then does nothing.
    Ref<AnimState> _animState;
};

class OnGroundState final : public PlayerStateMachine {
public:
    using PlayerStateMachine::PlayerStateMachine;
    std::string_view Name() const override { return "ground"; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnFixUpdate() override;
    void OnExit() override {}
};

// The jump step may leave the ladder, so the climb follows only if this state is still current.
class OnLadderState final : public PlayerStateMachine {
public:
    using PlayerStateMachine::PlayerStateMachine;
    std::string_view Name() const override { return "ladder"; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnFixUpdate() override;
    void OnExit() override {}
};

// Keeps the empty OnUpdate, so no contact checks run here.
class OnWindState final : public PlayerStateMachine {
public:
    using PlayerStateMachine::PlayerStateMachine;
    std::string_view Name() const override { return "wind"; }
    void OnEnter() override;
    void OnFixUpdate() override;
    void OnExit() override;
};

/// Follows the slope's forward direction, without gravity or steering.
class OnSlideState final : public PlayerStateMachine {
public:
    using PlayerStateMachine::PlayerStateMachine;
    std::string_view Name() const override { return "slide"; }
    void OnEnter() override {}
    void OnUpdate() override;
    void OnFixUpdate() override;
    void OnExit() override;

    void SetSlide(SceneObject& slope);

private:
    // While this is null the fixed step does not move the character.
    Ref<SceneObject> _slidePlatform;
};

class OnJetPackState final : public PlayerStateMachine {
public:
    using PlayerStateMachine::PlayerStateMachine;
    std::string_view Name() const override { return "jetpack"; }
    void OnEnter() override;
    void OnUpdate() override;
    void OnFixUpdate() override;
    void OnExit() override;

    /// Seconds of flight left; set it before changing to this state.
    float timeJetpack = 0;
};

// ChangeState refuses every request while this is current; ChangeBeforeState and RestartState lead
// out of it.
class OnAttackState final : public PlayerStateMachine {
public:
    using PlayerStateMachine::PlayerStateMachine;
    std::string_view Name() const override { return "attack"; }
    void OnEnter() override;
};

/// The player's one object of each state.
struct PlayerStates {
    // Runs while the player is still being constructed, so the states only store the reference.
    explicit PlayerStates(PlayerController& player);
    void SetAnim(AnimState* animState);

    OnGroundState ground;
    OnLadderState ladder;
    OnAttackState attack;
    OnWindState wind;
    OnJetPackState jetPack;
    OnSlideState slide;
};

}  // namespace Test
