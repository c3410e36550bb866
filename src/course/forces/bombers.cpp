/*
 * Passes the set force to the player as a velocity and plays the jump sound; colliders without a
 * player controller are ignored.
 */
#include "course/forces/bombers.h"

#include "data/audio/audio_system.h"
#include "engine/physics/collider.h"
#include "player/player_controller.h"

void Bombers::OnTriggerEnter(Collider& other) {
    auto* player = other.Object().Get<Test::PlayerController>();
    if (!player) return;
    player->SetVelocity(settings.force);
    AudioSystem::Instance().PlaySFX(SoundType::JumpFx);
}
