#pragma once

#include "engine/scene/routine.h"

class SceneObject;

namespace Test {

class PlayerController;

/// The player's health, its deaths, and the two ways back: a respawn at a checkpoint and a revive in place.
class PlayerLife {
public:
    explicit PlayerLife(PlayerController& player) : _player(player) {}

    void TakeDamage(float damage);
    void RestoreHealth();
    void Die();
    /// The death of the guess rooms, which costs a heart.
    void DieGuess();
    void Respawn(const SceneObject& spawnPos);
    void Revive();

private:
    void ShowHealth() const;
    /// False when the player is dead already.
    bool BeginDeath();
    void FallDown();
    Routine DeathRoutine();
    Routine GuessDeathRoutine();
    void StandUp();

    PlayerController& _player;
    RoutineHandle _death;
};

}  // namespace Test
