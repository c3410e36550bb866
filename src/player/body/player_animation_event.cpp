/*
 * Turns the Animator's events into the player's sounds. The link is made on the first frame, and
 * only if there is a player above the body and an Animator beside this component.
 */
#include "player/body/player_animation_event.h"

#include "engine/animation/animator.h"
#include "player/body/player_sound.h"
#include "player/player_controller.h"

namespace Test {

void PlayerAnimationEvent::OnFirstFrame() {
    _player = Object().GetInParents<PlayerController>();
    auto* animator = Object().Get<Animator>();
    if (!_player || !animator) return;
    // The names must match exactly, and other events are ignored.
    animator->eventRaised.Connect(*this, [this](std::string_view event) {
        if (event == "PlayFootStep") PlayFootStep();
        if (event == "PlayLadder") PlayLadder();
        if (event == "PlayJump") PlayJump();
    });
}

// Asked anew for each sound, so a player without a PlayerSound just stays silent.
PlayerSound* PlayerAnimationEvent::Sound() const { return _player ? _player->PlayerSound() : nullptr; }

void PlayerAnimationEvent::PlayFootStep() {
    if (Sound()) Sound()->PlayFootstep();
}

void PlayerAnimationEvent::PlayLadder() {
    if (Sound()) Sound()->PlayLadder();
}

void PlayerAnimationEvent::PlayJump() {
    if (Sound()) Sound()->PlayJump();
}

}  // namespace Test
