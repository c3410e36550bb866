/*
 * Stops play when a screen opens and resumes it on closing, unless the session's player is dead by
 * then.
 */
#include "ui/shops/play_pauser.h"

#include "flow/session/game_manager.h"
#include "player/player_controller.h"

void PlayPauser::OnEnable() { Pause(); }

void PlayPauser::Pause() {
    if (GameManager* session = GameManager::Instance()) session->SetIsPlaying(false);
}

void PlayPauser::OnDisable() {
    GameManager* session = GameManager::Instance();
    if (session) session->SetIsPlaying(!session->Player() || !session->Player()->IsDie());
}
