#include "player/movement/player_states.h"

#include "engine/physics/character_controller.h"
#include "flow/session/game_manager.h"
#include "player/body/anim_state.h"
#include "player/body/run_effects.h"
#include "player/movement/contact_probes.h"
#include "player/movement/locomotion.h"
#include "player/player_controller.h"
#include "player/player_input_manager.h"
#include "services/backend_util.h"

namespace Test {

namespace {

/// The vertical velocity with which the character enters and leaves the wind.
constexpr float kWindSinkSpeed = -2;
/// The vertical velocity with which the character leaves a slope, as it would leave the ground.
constexpr float kSlopeSinkSpeed = -3;

/// For a state that held the character up: the fall before it is over, and neither its offer of the jetpack nor its
/// way back on landing belongs to what follows.
void EndFall(PlayerMotion& motion) {
    motion.timeFallDelta = 0;
    motion.canShowCheckPointBack = false;
}

}  // namespace

PlayerStateMachine::PlayerStateMachine(PlayerController& player, AnimState* animState)
    : _player(player), _animState(animState) {}

void PlayerStateMachine::OnEnter() { Log::Info("OnEnter"); }
void PlayerStateMachine::OnExit() { Log::Info("OnExit"); }
void PlayerStateMachine::SetAnim(AnimState* animState) { _animState = animState; }

void PlayerStateMachine::Animate(PlayerAnimState state) const {
    if (!_animState || _animState->State() == state) return;
    // A new pose plays at its own pace: a hold on a ladder stops the climb, and a flight or jump taken from there
    // would otherwise stand frozen. The walk and the climb set their own pace each step.
    _animState->SetSpeed(1);
    _animState->SetState(state);
}

void OnGroundState::OnEnter() { Animate(PlayerAnimState::Idle); }

void OnGroundState::OnUpdate() {
    ContactProbes& probes = _player.Probes();
    probes.WatchFall();
    probes.CheckHead();
    probes.CheckLadder();
    probes.CheckGround();
    probes.CheckSlide();
}

void OnGroundState::OnFixUpdate() {
    _player.Mover().JumpAndGravity();
    _player.Mover().Walk();
}

void OnLadderState::OnEnter() { Animate(PlayerAnimState::Lader); }

void OnLadderState::OnUpdate() {
    _player.Probes().CheckLadder();
    _player.Probes().CheckGround();
}

void OnLadderState::OnFixUpdate() {
    _player.Mover().JumpAndGravity();
    if (_player.IsIn<OnLadderState>()) _player.Mover().Climb();
}

void OnWindState::OnEnter() {
    Animate(PlayerAnimState::Fly);
    _player.SetCanJump(false);
    _player.SetVerticalVelocity(kWindSinkSpeed);
}

void OnWindState::OnFixUpdate() { _player.Mover().FlyInWind(); }
void OnWindState::OnExit() {
    _player.SetVerticalVelocity(kWindSinkSpeed);
    // The draught held the character up: a fall from before it would bring up the fall offer as soon as it is left.
    EndFall(_player.Motion());
}

void OnSlideState::SetSlide(SceneObject& slope) { _slidePlatform = slope; }
void OnSlideState::OnUpdate() { _player.Probes().CheckSlide(); }
void OnSlideState::OnExit() {
    Animate(PlayerAnimState::Idle);
    // The slope held the character up, which the slide does without gravity: the fall or jump that brought it onto
    // the slope would otherwise carry on at its old speed where the slide ends, and its timer bring up the fall offer.
    _player.SetVerticalVelocity(kSlopeSinkSpeed);
    EndFall(_player.Motion());
}

void OnSlideState::OnFixUpdate() {
    Animate(PlayerAnimState::Slide);
    if (!_slidePlatform) return;
    // The slide check feels for the slope some way below the feet, so a character that drops onto a slide starts
    // sliding before it touches it; without gravity it would glide all the way down in the air above the slope.
    const Vec3 along = _slidePlatform->Forward() * _player.SlideSpeed() * Time::kFixedStep;
    _player.Controller().Move(along - kUp * _player.Probes().HeightAboveSlope());
}

void OnJetPackState::OnEnter() {
    Animate(PlayerAnimState::Jetpack);
    // The flight only steers, so the dust and streaks of a run taken up into the air would trail it for the flight.
    _player.RunFx().StopAll();
}
void OnJetPackState::OnFixUpdate() { _player.Mover().FlyJetpack(); }
void OnJetPackState::OnExit() {
    _player.PlayerInput().jetpack = 0;
    // The key that climbs also jumps, and still held as the flight ends it would jump from the air.
    _player.PlayerInput().jump = false;
    // The flight hovered, so what follows starts from rest: a launch or a fall from before the flight would carry on
    // where it ends, and a fall's timer would bring up the fall offer at once.
    _player.SetVerticalVelocity(0);
    EndFall(_player.Motion());
}

void OnJetPackState::OnUpdate() {
    const GameManager* session = GameManager::Instance();
    if (BackendUtil::Instance().IsABJetpack() || !session || !session->IsPlaying()) return;
    if (timeJetpack > 0) {
        timeJetpack -= Time::Delta();
        return;
    }
    _player.EndJetpackFlight();
}

void OnAttackState::OnEnter() { Animate(PlayerAnimState::Attack); }

PlayerStates::PlayerStates(PlayerController& player)
    : ground(player, nullptr),
      ladder(player, nullptr),
      attack(player, nullptr),
      wind(player, nullptr),
      jetPack(player, nullptr),
      slide(player, nullptr) {}

void PlayerStates::SetAnim(AnimState* animState) {
    for (PlayerStateMachine* state :
         std::initializer_list<PlayerStateMachine*>{&ground, &ladder, &attack, &wind, &jetPack, &slide}) {
        state->SetAnim(animState);
    }
}

}  // namespace Test
