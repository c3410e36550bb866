#include "ui/shops/play_pauser.h"

#include "flow/session/game_manager.h"

void PlayPauser::OnEnable() {
    if (GameManager* session = GameManager::Instance()) session->SetIsPlaying(false);
}

void PlayPauser::OnDisable() {
    if (GameManager* session = GameManager::Instance()) session->SetIsPlaying(true);
}
