/*
 * Drives the current movement state from the engine's callbacks and hands most other work to the
 * parts it owns. The state runs in the fixed step and the frame, unless there is no body or it
 * shows the attack or dead pose. States and parts reach each other through the player and share
 * its motion data. ChangeState may refuse or postpone a request, while SwitchTo carries out the
 * exit and enter. OnCreate must have fetched the components before the controller or the input is
 * used.
 */
#include "player/player_controller.h"

#include <stdexcept>

#include "course/platforms/moving_platform.h"
#include "data/data_manager.h"
#include "data/session_info.h"
#include "engine/graphics/effects/particle_effect.h"
#include "engine/physics/character_controller.h"
#include "flow/pickups/jump_evo_loot_mult.h"
#include "flow/session/game_manager.h"
#include "player/body/anim_state.h"
#include "player/body/model_manager.h"
#include "player/body/pet_model_manager.h"
#include "player/body/player_body.h"
#include "player/body/player_outfit.h"
#include "player/body/player_sound.h"
#include "player/body/run_effects.h"
#include "player/jump/jump_progress.h"
#include "player/life/player_life.h"
#include "player/movement/contact_probes.h"
#include "player/movement/locomotion.h"
#include "player/player_camera.h"
#include "player/player_input_manager.h"
#include "ui/gui_manager.h"

namespace Test {

namespace {

// Being noreturn, it lets the non-void functions below end without a return value.
[[noreturn]] void ThrowNotImplemented(std::string_view operation) {
    throw std::logic_error(fmt::format("PlayerController does not implement {}.", operation));
}

}  // namespace

struct PlayerController::Parts {
    explicit Parts(PlayerController& player)
        : locomotion(player),
          probes(player),
          jumps(player.settings.jumpEvolution),
          runEffects(player),
          body(player),
          outfit(player),
          life(player),
          camera(player) {}

    // Empty until OnCreate. Controller() and PlayerInput() dereference theirs, while PlayerSound()
    // hands out a pointer that may be null.
    Ref<CharacterController> controller;
    Ref<PlayerInputManager> input;
    Ref<::PlayerSound> sound;

    Locomotion locomotion;
    ContactProbes probes;
    JumpProgress jumps;
    RunEffects runEffects;
    PlayerBody body;
    PlayerOutfit outfit;
    PlayerLife life;
    PlayerCamera camera;
};

// The parts are declared ahead of the motion and the states, so they are built first: their
// constructors may keep the player reference but must not use either through it.
PlayerController::PlayerController() : _parts(std::make_unique<Parts>(*this)), _states(*this) {}
// Defined here because unique_ptr needs the complete Parts to delete it, and the header only
// declares that type.
PlayerController::~PlayerController() = default;

void PlayerController::OnCreate() {
    View().SetUp();
    _parts->controller = Object().Get<CharacterController>();
    _parts->input = Object().Get<PlayerInputManager>();
    _parts->sound = Object().Get<::PlayerSound>();
    Body().AdoptPlacedBody();
    Jumps().Load();
}

void PlayerController::OnEnable() { TovEventManager::AddListener<EventChangeSkin>(*this); }
void PlayerController::OnDisable() { TovEventManager::RemoveListener<EventChangeSkin>(*this); }
void PlayerController::OnDestroy() { Outfit().RemoveAll(); }

void PlayerController::OnFirstFrame() {
    Body().InitializeSpawnModel();
    Jumps().FitToData();
    RefreshCompanionPetsVisual();
    if (DataManager* data = DataManager::Current()) {
        // The direct call above shows the pets owned at the start; this connection covers later
        // changes.
        data->companionPetsChanged.Connect(*this, &PlayerController::RefreshCompanionPetsVisual);
    }
    RunFx().Sync();
}

void PlayerController::OnFixedStep() {
    RunFx().Sync();
    if (MayRunState()) _currentState->OnFixUpdate();
    // Comes after the state has had its chance to read the input, and runs even when the state was
    // skipped.
    PlayerInput().FinishStep();
}

void PlayerController::OnFrame() {
    if (MayRunState()) _currentState->OnUpdate();
}

// Does not ask MayRunState, so the camera still turns while the character is dead or has no body.
void PlayerController::OnAfterFrame() { View().Turn(PlayerInput().look); }

// Goes by the pose shown, not by the current state object. It also withdraws the way back to a
// checkpoint during an attack or death, so it is more than a query.
bool PlayerController::MayRunState() {
    const AnimState* anim = Anim();
    if (!anim) return false;
    if (anim->State() != PlayerAnimState::Attack && anim->State() != PlayerAnimState::Dead) return true;
    _motion.canShowCheckPointBack = false;
    return false;
}

// The parts.

AnimState* PlayerController::Anim() const { return Body().Anim(); }
ModelManager* PlayerController::Model() const { return Body().Model(); }
PetModelManager* PlayerController::PetModel() const { return Body().PetModel(); }
CharacterController& PlayerController::Controller() const { return *_parts->controller; }
PlayerInputManager& PlayerController::PlayerInput() const { return *_parts->input; }
::PlayerSound* PlayerController::PlayerSound() const { return _parts->sound.Get(); }
Locomotion& PlayerController::Mover() const { return _parts->locomotion; }
ContactProbes& PlayerController::Probes() const { return _parts->probes; }
JumpProgress& PlayerController::Jumps() const { return _parts->jumps; }
RunEffects& PlayerController::RunFx() const { return _parts->runEffects; }
PlayerBody& PlayerController::Body() const { return _parts->body; }
PlayerOutfit& PlayerController::Outfit() const { return _parts->outfit; }
PlayerCamera& PlayerController::View() const { return _parts->camera; }

// States.

void PlayerController::ChangeState(PlayerStateMachine& newState) {
    // Comparing types is enough, as PlayerStates holds one object of each.
    if (typeid(*_currentState) == typeid(newState) || IsIn<OnAttackState>()) return;
    // A flight is not interrupted: touching a ladder in the air only stores the ladder state,
    // which ChangeBeforeState enters when the flight ends. An attack is let through and ends the
    // flight at once.
    if (IsIn<OnJetPackState>() && typeid(newState) != typeid(OnAttackState)) {
        _previousState = &newState;
        return;
    }
    _previousState = _currentState;
    SwitchTo(newState);
}

// Skips the refusals of ChangeState, which makes it a way out of an attack. It leaves
// _previousState as it was, and falls back to the ground when nothing was stored.
void PlayerController::ChangeBeforeState() { SwitchTo(_previousState ? *_previousState : _states.ground); }

void PlayerController::EndJetpackFlight() {
    // A flight taken from a ladder may end far from it, where the climb would take the missing ladder for its top and
    // hop off it in mid-air; away from the ladder the flight ends on foot.
    if (_previousState == &_states.ladder && !Probes().FacesLadder()) _previousState = &_states.ground;
    ChangeBeforeState();
    if (GuiManager* gui = GuiManager::Current()) gui->ShowJetPackButton(false);
    if (ModelManager* model = Model()) model->ShowJetpack(false);
}

void PlayerController::SwitchTo(PlayerStateMachine& state) {
    // Being dead is an animation state, which leaving or entering a state would end. Coming back runs the enter.
    const bool isAlive = !IsDie();
    // For a dead character the exit's tidying is skipped too, so the vertical velocity and the
    // fall timer keep their values.
    if (isAlive) _currentState->OnExit();
    // Set between the two calls, so IsIn names the old state during its exit and the new one
    // during its enter.
    _currentState = &state;
    if (isAlive) _currentState->OnEnter();
}

void PlayerController::RestartState() {
    if (!IsIn<OnJetPackState>()) _currentState = &_states.ground;
    // Animate resets the speed only when the pose changes, so a pose that was halted and is
    // entered again would stay frozen without this.
    if (AnimState* anim = Anim()) anim->SetSpeed(1);
    _currentState->OnEnter();
}

// Movement.

void PlayerController::SetVelocity(float velocity) {
    if (IsIn<OnGroundState>()) _motion.verticalVelocity = velocity;
}

void PlayerController::AddForceEnv(Vec3 force) {
    // The push covers one step only: 5 m/s with a step of 0.02 s moves 0.1 m, so a steady push
    // needs a call in each fixed step.
    if (!IsIn<OnJetPackState>()) Controller().Move(force * Time::kFixedStep);
}

// Hop takes this setting as a rise in metres and works out the velocity itself.
void PlayerController::Knock() { Mover().Hop(settings.movement.velocityKnock); }
void PlayerController::SetMovingPlatForm(MovingPlatform* platform) { _motion.platform = platform; }

// Takes off or adds one turn at most, then clamps. With limits of -30 and 70, 370 becomes 10, but
// 800 becomes 440 and ends at 70. The minimum must not exceed the maximum, as std::clamp requires.
float PlayerController::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

// Jump power.

bool PlayerController::IsJumpEvolutionRoomMode() { return SessionInfo::IsInMode(GamePlayRoomMode::JumpEvolution); }

float PlayerController::JumpPower() const { return Jumps().Power(); }
int PlayerController::JumpCount() const { return Jumps().Count(); }
void PlayerController::SetJumpCount(int count) { Jumps().SetCount(count); }
int PlayerController::AirJumpsRemaining() const { return Jumps().Remaining(); }
float PlayerController::GetSelectedShoeJumpPowerMult() const { return JumpEvoLootMult::GetEquippedShoeJumpPowerMult(); }
float PlayerController::GetCurrentEvoPetJumpPowerMult() const {
    return JumpEvoLootMult::GetEquippedEvoPetJumpPowerMult();
}
void PlayerController::ActivateJumpPowerGainDoubleBooster(float durationSeconds) {
    Jumps().DoubleGainFor(durationSeconds);
}
void PlayerController::ResetJumpHeightMultAddCurrentToZero() { Jumps().ResetPower(); }
void PlayerController::ResetJumpUpgradeLevelAfterEvolve() { Jumps().ResetCount(); }

// Life and death.

bool PlayerController::IsDie() const { return Anim() && Anim()->State() == PlayerAnimState::Dead; }
void PlayerController::Die() { _parts->life.Die(); }
void PlayerController::TakeDamage(float damage) { _parts->life.TakeDamage(damage); }
void PlayerController::GuessTakeDame() {
    // Only the vibration depends on a session; the guess is charged either way.
    if (GameManager* session = GameManager::Instance()) session->Vibrate();
    DieGuess();
}
void PlayerController::DieGuess() { _parts->life.DieGuess(); }
void PlayerController::Respawn(const SceneObject& spawnPos) { _parts->life.Respawn(spawnPos); }
void PlayerController::Revive() { _parts->life.Revive(); }
void PlayerController::InitHealth() { _parts->life.RestoreHealth(); }
float PlayerController::CurrentHealth() const { ThrowNotImplemented("CurrentHealth"); }
void PlayerController::SetCurrentHealth(float) { ThrowNotImplemented("CurrentHealth"); }
IDamageable::DamageCallback PlayerController::OnTakeDamage() const { ThrowNotImplemented("OnTakeDamage"); }
void PlayerController::SetOnTakeDamage(DamageCallback) { ThrowNotImplemented("OnTakeDamage"); }
// A scene without a box counts as unshielded.
bool PlayerController::TargetIsBoxShield() const { return settings.box && settings.box->IsActive(); }

void PlayerController::SetIsShieldHit(bool on) {
    // Stored before the model is looked up, so the flag holds even when there is no body to show
    // it.
    _isShieldHit = on;
    if (ModelManager* model = Model()) model->ShowShieldHit(on);
}

void PlayerController::SetBoxShield(bool on) {
    // The box's own active flag is the only record of this shield, and TargetIsBoxShield reads it
    // back.
    if (settings.box) settings.box->SetActive(on);
}

// Looks.

void PlayerController::ChangeModel(int id) { Body().ChangeModel(id); }
void PlayerController::ChangeWing(int id) { Outfit().ChangeWing(id); }
void PlayerController::LoadWing() { Outfit().LoadWing(); }
void PlayerController::ChangeJumpEvolutionPetModel(int idEvoPet) { Body().ApplyEvolutionPet(idEvoPet); }
void PlayerController::SetJumpEvolutionHead(int id) { Outfit().SetHead(id); }
void PlayerController::SetJumpEvolutionLegs(int id) { Outfit().SetLegs(id); }
void PlayerController::RefreshCompanionPetsVisual() { Outfit().RefreshCompanionPets(); }
void PlayerController::OnEvent(const EventChangeSkin& event) { ChangeModel(event.itemID); }

void PlayerController::PlayEvoSuccessFx() {
    if (settings.evoFx) settings.evoFx->Play();
}

}  // namespace Test
