#include "course/forces/bomber_force.h"

#include "data/audio/audio_system.h"
#include "engine/physics/collider.h"
#include "player/player_controller.h"

void BomberForce::OnTriggerStay(Collider& other) {
    if (_player) return;
    _player = other.Object().Get<Test::PlayerController>();
    if (!_player) return;
    AudioSystem::Instance().PlaySFX(SoundType::JumpFx);
    _player->SetVelocity(settings.velocity);
    StopAllRoutines();
    StartRoutine(ReleaseLater());
}

void BomberForce::OnDisable() {
    StopAllRoutines();
    // With its timer stopped, nothing else would end the push once the zone is shown again.
    _player = {};
}

Routine BomberForce::ReleaseLater() {
    co_await Seconds{settings.timeForce};
    _player = {};
}
