/*
 * Tests the player on each stay contact. One who is already dead is skipped, so the death, the
 * vibration and OnKilled() do not repeat while they remain inside.
 */
#include "course/hazards/trap.h"

#include "flow/session/game_manager.h"
#include "player/player_controller.h"

void Trap::OnPlayerStay(Test::PlayerController& player) {
    if (player.IsShield() || player.IsDie() || player.IsShieldHit()) return;
    if (GameManager* session = GameManager::Instance()) session->Vibrate();
    player.Die();
    OnKilled();
}
