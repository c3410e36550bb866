#pragma once

#include <memory>
#include <typeinfo>

#include "accessory/accessory_events.h"
#include "engine/core/signal.h"
#include "framework/events/tov_event_manager.h"
#include "framework/singletons/scene_singleton.h"
#include "player/life/damageable.h"
#include "player/life/worm_check.h"
#include "player/movement/player_motion.h"
#include "player/movement/player_states.h"
#include "player/player_tuning.h"

class CharacterAccessory;
class CharacterController;
class Image;
class ParticleEffect;
class PetModelManager;
class PlayerSound;

namespace Test {

class ContactProbes;
class HitBoxController;
class JumpProgress;
class Locomotion;
class ModelManager;
class PlayerBody;
class PlayerCamera;
class PlayerInputManager;
class PlayerLife;
class PlayerOutfit;
class RunEffects;

/// The player character, beside a CharacterController, a PlayerInputManager and a PlayerSound. This is the face that
/// the rest of the game sees; the work is done by its parts.
class PlayerController final : public PimEx::SceneSingleton<PlayerController>,
                               public IDamageable,
                               public IWormCheck,
                               public TovEventListener<EventChangeSkin> {
public:
    struct Settings {
        MovementTuning movement;
        ProbeTuning probes;
        JumpEvolutionTuning jumpEvolution;
        CameraTuning camera;
        float maxHealth = 0;
        float health = 0;
        float companionPetSpacing = 1;
        float companionPetScale = 2.5f;

        Ref<SceneObject> modelParent;    ///< Carries and turns the visible body.
        Ref<ModelManager> modelManager;  ///< A body placed with the scene, if any.
        Ref<SceneObject> pointPet;
        Ref<SceneObject> box;  ///< The shield box.
        Ref<HitBoxController> hitBoxController;
        Ref<CharacterAccessory> characterAccessory;
        Ref<Image> hpFill;

        Ref<SceneObject> mainCamera;     ///< When unset, the object tagged "MainCamera".
        Ref<SceneObject> virtualCamera;  ///< Carries the FollowCamera.
        Ref<SceneObject> cameraPosInit;  ///< Records the main camera's starting pose.
        Ref<SceneObject> cameraTarget;   ///< Its rotation is the camera's.

        Ref<ParticleEffect> landingFx;
        Ref<ParticleEffect> respawnFx;
        Ref<ParticleEffect> normalRunFx;
        Ref<ParticleEffect> highSpeedRunFx;
        Ref<ParticleEffect> evoFx;
        Ref<ParticleEffect> addHeartFx;
        Ref<SceneObject> dieFx;
    } settings;

    Signal<> onDead;
    Signal<> onLanded;   ///< After a jump or a flight, along with the landing effect.
    Signal<> onRespawn;  ///< Once it stands at a checkpoint again.

    PlayerController();
    ~PlayerController() override;

    // What it is made of. The body's components are null while there is no body.

    AnimState* Anim() const;
    ModelManager* Model() const;
    PetModelManager* PetModel() const;
    CharacterController& Controller() const;
    PlayerInputManager& PlayerInput() const;
    ::PlayerSound* PlayerSound() const;
    HitBoxController* HitBox() const { return settings.hitBoxController.Get(); }
    SceneObject& ModelParentObject() const { return *settings.modelParent; }
    SceneObject& VirtualCamera() const { return *settings.virtualCamera; }
    ParticleEffect* AddHeartFx() const { return settings.addHeartFx.Get(); }

    // Movement states: `player.ChangeState(player.States().jetPack)`.

    PlayerStates& States() { return _states; }
    PlayerStateMachine& CurrentStateMachine() const { return *_currentState; }
    template <class State>
    bool IsIn() const {
        return typeid(*_currentState) == typeid(State);
    }
    /// While the jetpack flies, this only chooses the state that follows the flight.
    void ChangeState(PlayerStateMachine& newState);
    void ChangeBeforeState();
    /// Returns to the previous state, hides the jetpack and brings the jump button back. Flight time that is left
    /// stays, for the switch to take the jetpack up again.
    void EndJetpackFlight();

    // Movement.

    /// A vertical launch speed; ignored outside the ground state.
    void SetVelocity(float velocity);
    /// A push in metres per second, applied for one fixed step; the jetpack ignores it.
    void AddForceEnv(Vec3 force);
    void Knock();

    bool IsGrounded() const { return _motion.isGrounded; }
    float VerticalVelocity() const { return _motion.verticalVelocity; }
    void SetVerticalVelocity(float velocity) { _motion.verticalVelocity = velocity; }
    float VerticalVelocityFly() const { return _motion.verticalVelocityFly; }
    void SetVerticalVelocityFly(float velocity) { _motion.verticalVelocityFly = velocity; }
    float WindTimeoutDelta() const { return _motion.windTimeoutDelta; }
    void SetWindTimeoutDelta(float hold) { _motion.windTimeoutDelta = hold; }
    float WindFlyForce() const { return settings.movement.windFlyForce; }
    float WindTimeout() const { return settings.movement.windTimeout; }
    float SlideSpeed() const { return settings.movement.slideSpeed; }
    bool CanJump() const { return _motion.canJump; }
    void SetCanJump(bool can) { _motion.canJump = can; }
    bool JumpBreak() const { return _motion.jumpBreak; }
    void SetJumpBreak(bool blocked) { _motion.jumpBreak = blocked; }
    bool IsHighJump() const { return _motion.isHighJump; }
    void SetIsHighJump(bool on) { _motion.isHighJump = on; }
    void SetSuperHighJump(bool on) { _motion.isSuperHighJump = on; }
    bool IsMaxSpeed() const { return _motion.isMaxSpeed; }
    void SetIsMaxSpeed(bool on) { _motion.isMaxSpeed = on; }
    MovingPlatform* MovingPlatForm() const { return _motion.platform.Get(); }
    void SetMovingPlatForm(MovingPlatform* platform);
    bool CanShowJetpackGUI() const { return _canShowJetpackGUI; }
    void SetCanShowJetpackGUI(bool can) { _canShowJetpackGUI = can; }

    static float ClampAngle(float angle, float min, float max);

    // Jumping in the Vezo Dazuverar mode. Power and count read as 0 in the other modes.

    static bool IsJumpEvolutionRoomMode();
    float JumpPower() const;
    float EffectiveJumpHeightMultAdd() const { return JumpPower(); }
    int JumpCount() const;
    void SetJumpCount(int count);
    int AirJumpsRemaining() const;
    float AirJumpMinInterval() const { return settings.jumpEvolution.minTimeBetweenAirJumps; }
    float GetSelectedShoeJumpPowerMult() const;
    float GetCurrentEvoPetJumpPowerMult() const;
    void ActivateJumpPowerGainDoubleBooster(float durationSeconds);
    void ResetJumpHeightMultAddCurrentToZero();
    void ResetJumpUpgradeLevelAfterEvolve();

    // Life and death.

    bool IsDie() const;
    void Die() override;
    void TakeDamage(float damage) override;
    /// A wrong guess: costs a heart.
    void GuessTakeDame();
    void DieGuess();
    void Respawn(const SceneObject& spawnPos);
    /// Stands up where it died.
    void Revive();
    void InitHealth();
    float MaxHealth() const override { return settings.maxHealth; }
    void SetMaxHealth(float health) override { settings.maxHealth = std::max(health, 0.0f); }
    /// These four are not implemented, and throw.
    float CurrentHealth() const override;
    void SetCurrentHealth(float health) override;
    DamageCallback OnTakeDamage() const override;
    void SetOnTakeDamage(DamageCallback callback) override;

    bool IsShield() const { return _isShield; }
    void SetIsShield(bool on) { _isShield = on; }
    bool IsShieldHit() const { return _isShieldHit; }
    void SetIsShieldHit(bool on);
    void SetBoxShield(bool on);
    /// The running death came from a teleport trap.
    bool CanTeleport() const { return _canTeleport; }
    void SetCanTeleport(bool can) { _canTeleport = can; }

    bool TargetIsDie() const override { return IsDie(); }
    bool TargetIsShield() const override { return _isShield; }
    bool TargetIsBoxShield() const override;

    // Looks. Each choice is saved.

    /// In the Vezo Dazuverar mode the skin becomes the pet's head.
    void ChangeModel(int id);
    void ChangeWing(int id);
    void LoadWing();
    /// The pet only moves forward; a negative id means the saved one.
    void ChangeJumpEvolutionPetModel(int idEvoPet);
    void SetJumpEvolutionHead(int id);
    void SetJumpEvolutionLegs(int id);
    void RefreshCompanionPetsVisual();
    void PlayEvoSuccessFx();
    void OnEvent(const EventChangeSkin& event) override;

    // For the states and the parts themselves.

    PlayerMotion& Motion() { return _motion; }
    Locomotion& Mover() const;
    ContactProbes& Probes() const;
    JumpProgress& Jumps() const;
    RunEffects& RunFx() const;
    PlayerBody& Body() const;
    PlayerOutfit& Outfit() const;
    PlayerCamera& View() const;
    /// Enters the ground state without leaving the current one, or enters the jetpack state again if that is current.
    void RestartState();

private:
    struct Parts;

    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SwitchTo(PlayerStateMachine& state);
    bool MayRunState();

    std::unique_ptr<Parts> _parts;
    PlayerMotion _motion;
    PlayerStates _states;
    PlayerStateMachine* _currentState = &_states.ground;
    PlayerStateMachine* _previousState = nullptr;
    bool _canShowJetpackGUI = true;
    bool _isShield = false;
    bool _isShieldHit = false;
    bool _canTeleport = false;
};

}  // namespace Test
