#include "course/forces/bomber_force.h"

#include "data/audio/audio_system.h"
#include "engine/physics/collider.h"
#include "player/player_controller.h"

void BomberForce::OnTriggerStay(Collider& other) {
    if (IsHolding()) return;
    auto* player = other.Object().Get<Test::PlayerController>();
    if (!player) return;
    Hold(*player);
    AudioSystem::Instance().PlaySFX(SoundType::JumpFx);
    player->SetVelocity(settings.velocity);
    StopAllRoutines();
    StartRoutine(ReleaseLater());
}

void BomberForce::OnDisable() {
    StopAllRoutines();
    // With its timer stopped, nothing else would end the push once the zone is shown again.
    LetGo();
}

Routine BomberForce::ReleaseLater() {
    co_await Seconds{settings.timeForce};
    LetGo();
}
