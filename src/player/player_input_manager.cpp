/*
 * OnJump holds back a release that arrives before FinishStep, which then clears jump, so both must
 * run for a tap to end.
 */
#include "player/player_input_manager.h"

namespace Test {

void PlayerInputManager::OnEnable() {
    move = look = Vec2(0);
    jump = _pressUnseen = _releaseWaiting = false;
}

void PlayerInputManager::OnJump(bool pressed) {
    _releaseWaiting = !pressed && _pressUnseen;
    if (_releaseWaiting) return;
    jump = _pressUnseen = pressed;
}

void PlayerInputManager::FinishStep() {
    if (_releaseWaiting) jump = false;
    _pressUnseen = _releaseWaiting = false;
}

}  // namespace Test
