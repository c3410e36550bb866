/*
 * Takes damage, runs the player's deaths and brings the player back. Both kinds of death pass
 * through BeginDeath, which turns away a second one, then play the fall and wait before they open
 * a popup or respawn. Respawn moves the player to a spawn point and Revive leaves them in place,
 * but both end in StandUp, which cancels a waiting death and resets the motion.
 */
#include "player/life/player_life.h"

#include "engine/canvas/image.h"
#include "engine/graphics/effects/particle_effect.h"
#include "engine/physics/character_controller.h"
#include "flow/rooms/heart_group_guess.h"
#include "flow/session/game_manager.h"
#include "player/body/anim_state.h"
#include "player/body/model_manager.h"
#include "player/body/player_body.h"
#include "player/body/run_effects.h"
#include "player/jump/jump_progress.h"
#include "player/movement/locomotion.h"
#include "player/player_camera.h"
#include "player/player_controller.h"
#include "ui/gui_manager.h"

namespace Test {

namespace {

constexpr float kSecondsDead = 2;

GameManager& Session() { return *Ref<GameManager>(GameManager::Instance()); }

}  // namespace

void PlayerLife::TakeDamage(float damage) {
    if (_player.IsShield() || _player.IsShieldHit()) return;
    Session().Vibrate();
    float& health = _player.settings.health;
    // Clamping makes the comparison with 0 exact: a health of 10 and a damage of 25 give 0, not
    // -15.
    health = std::max(health - damage, 0.0f);
    if (health == 0) Die();
    ShowHealth();
}

void PlayerLife::RestoreHealth() {
    _player.settings.health = _player.settings.maxHealth;
    ShowHealth();
}

void PlayerLife::ShowHealth() const {
    const auto& scene = _player.settings;
    // A maximum of 0 shows an empty bar instead of dividing by zero.
    if (scene.hpFill) scene.hpFill->SetFillAmount(scene.maxHealth > 0 ? scene.health / scene.maxHealth : 0);
}

void PlayerLife::Die() {
    // The handle is kept because StandUp must be able to stop the routine during its wait.
    if (BeginDeath()) _death = _player.StartRoutine(DeathRoutine());
}

void PlayerLife::DieGuess() {
    if (BeginDeath()) _death = _player.StartRoutine(GuessDeathRoutine());
}

bool PlayerLife::BeginDeath() {
    // Without an animation state there is no death either, since FallDown uses it unchecked.
    if (_player.IsDie() || !_player.Anim()) return false;
    Session().SetIsPlaying(false);
    Session().LogDead();
    _player.VirtualCamera().SetActive(false);
    _player.onDead.Raise();
    return true;
}

void PlayerLife::FallDown() {
    _player.Controller().SetEnabled(false);
    _player.RunFx().StopAll();
    _player.Anim()->SetSpeed(1);
    _player.Anim()->SetState(PlayerAnimState::Dead);
    if (_player.settings.dieFx) _player.settings.dieFx->SetActive(true);
}

Routine PlayerLife::DeathRoutine() {
    FallDown();
    co_await Seconds{kSecondsDead};
    // Looked up after the wait, as the screen may have changed meanwhile. With no GUI nobody could
    // choose, so the player respawns directly.
    GuiManager* gui = GuiManager::Current();
    if (!gui) {
        Session().Respawn();
    } else if (_player.CanTeleport()) {
        gui->ShowCpBackTeleGUI();
    } else {
        gui->ShowReviveGUI();
    }
}

Routine PlayerLife::GuessDeathRoutine() {
    FallDown();
    // The heart goes before the wait, so the test after it sees what is left: at 0 the popup
    // opens, otherwise the player respawns.
    HeartGroupGuess::Instance().Remove();
    co_await Seconds{kSecondsDead};
    GuiManager* gui = GuiManager::Current();
    if (gui && HeartGroupGuess::Instance().CurHeart() == 0) {
        gui->ShowReviveGuessGUI();
    } else {
        Session().Respawn();
    }
}

void PlayerLife::Respawn(const SceneObject& spawnPos) {
    Session().SetIsPlaying(true);
    _player.Body().ApplySavedChoice();

    // The body is placed directly while the controller is off; StandUp switches it on again.
    _player.Controller().SetEnabled(false);
    // Walking turns only the model's parent, so both objects need the new rotation.
    for (SceneObject* object : {&_player.Object(), &_player.ModelParentObject()})
        object->SetRotation(spawnPos.Rotation());
    _player.Object().SetPosition(spawnPos.Position()).SkipInterpolation();

    PlayerMotion& motion = _player.Motion();
    motion.jumpBreak = motion.isMaxSpeed = motion.isSuperHighJump = false;
    // Otherwise the old platform's velocity would still be added to the steps taken from the spawn
    // point.
    _player.Mover().LeavePlatform();
    _player.View().ResetHeading();
    StandUp();
    _player.onRespawn.Raise();
}

void PlayerLife::Revive() {
    Session().SetIsPlaying(true);
    if (ModelManager* model = _player.Model()) model->Object().SetActive(true);
    StandUp();
}

void PlayerLife::StandUp() {
    // A popup must not follow a player who is already back.
    _death.Stop();
    _player.Controller().SetEnabled(true);

    PlayerMotion& motion = _player.Motion();
    motion.fallTimeoutDelta = _player.settings.movement.fallTimeout;
    motion.windTimeoutDelta = _player.WindTimeout();
    // The ground check allows jumping again once it feels the ground.
    motion.canJump = false;
    motion.airJumpCooldown = motion.ladderGrabCooldown = 0;
    // A push off a ladder would carry on where the player stands up, and shove them off the spot.
    motion.ladderKnockVelocity = Vec3(0);
    motion.verticalVelocity = 0;
    // Death ended the fall; one counted on from there would bring up the fall offer and the way back at once.
    motion.timeFallDelta = 0;
    _player.Jumps().Refill();
    // Death by itself leaves health alone, so a player who died with 40 comes back with 40.
    if (_player.settings.health <= 0) RestoreHealth();

    _player.RestartState();
    _player.VirtualCamera().SetActive(true);
    if (_player.settings.respawnFx) _player.settings.respawnFx->Play();
    // Cleared so that the next ordinary death offers a revive.
    _player.SetCanTeleport(false);
}

}  // namespace Test
