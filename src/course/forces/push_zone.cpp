#include "course/forces/push_zone.h"

#include "engine/physics/collider.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"

void PushZone::OnFixedStep() {
    if (!_player) return;
    const GameManager* session = GameManager::Instance();
    if (session && session->IsPlaying()) {
        _player->AddForceEnv(Push());
    } else {
        _player = {};
    }
}

void SteadyPushZone::OnTriggerEnter(Collider& other) {
    if (auto* player = other.Object().Get<Test::PlayerController>()) _player = player;
}

void SteadyPushZone::OnTriggerExit(Collider& other) {
    if (other.Object().Get<Test::PlayerController>()) _player = {};
}
