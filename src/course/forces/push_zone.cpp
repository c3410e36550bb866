/*
 * Remembers at most one player and hands it Push() on each fixed step while a session is playing.
 * Subclasses decide when the hold starts, and a respawn or a stopped session ends it from here.
 */
#include "course/forces/push_zone.h"

#include "engine/physics/collider.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"

void PushZone::Hold(Test::PlayerController& player) {
    // Drops the earlier player's respawn connection first, so that their respawn cannot end the
    // new hold.
    LetGo();
    _player = &player;
    player.onRespawn.Connect(*this, &PushZone::LetGo);
}

void PushZone::LetGo() {
    if (_player) _player->onRespawn.Disconnect(*this);
    _player = {};
}

void PushZone::OnFixedStep() {
    if (!_player) return;
    const GameManager* session = GameManager::Instance();
    if (session && session->IsPlaying()) {
        _player->AddForceEnv(Push());
    } else {
        LetGo();
    }
}

void SteadyPushZone::OnTriggerEnter(Collider& other) {
    if (auto* player = other.Object().Get<Test::PlayerController>()) Hold(*player);
}

void SteadyPushZone::OnTriggerExit(Collider& other) {
    if (other.Object().Get<Test::PlayerController>()) LetGo();
}
