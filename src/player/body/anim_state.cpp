/*
 * Remembers the player's animation state and passes it to the Animator on the same object, by
 * cross-fade in SetState or by trigger in TriggerState. Both record the state even without an
 * animator, and both ignore a repeat, except that SetState can replay a jump on request. Before a
 * jump is faded in, its variant is picked from those not used in the last two jumps.
 */
#include "player/body/anim_state.h"

#include <array>

#include "engine/animation/animator.h"

namespace {

constexpr float kIdleFade = 0.2f;

}  // namespace

std::string_view NameOf(PlayerAnimState state) {
    static constexpr std::array<std::string_view, 9> kNames{"Run",    "Idle", "Jump", "Jetpack", "Lader",
                                                            "Attack", "Dead", "Fly",  "Slide"};
    return kNames.at(static_cast<std::size_t>(state));
}

void AnimState::OnCreate() { _animator = Object().Get<::Animator>(); }

void AnimState::SetState(PlayerAnimState state, bool replayJumpIfSame) {
    const bool isJump = state == PlayerAnimState::Jump;
    if (state == _playerState && !(isJump && replayJumpIfSame)) return;
    _playerState = state;
    if (!_animator) return;
    if (isJump) _animator->SetInteger("JumpVariant", PickJumpVariantAvoidingLastTwo());
    _animator->CrossFade(NameOf(state), state == PlayerAnimState::Idle ? kIdleFade : 0);
}

void AnimState::TriggerState(PlayerAnimState state) {
    if (state == _playerState) return;
    _playerState = state;
    if (_animator) _animator->SetTrigger(NameOf(state));
}

void AnimState::SetSpeed(float speed) {
    if (_animator) _animator->SetSpeed(speed);
}

int AnimState::PickJumpVariantAvoidingLastTwo() {
    const int count = JumpVariantCount();
    if (count < 2) return 0;

    // The two remembered variants start at -1, which matches no variant, so at first all of them
    // are fresh.
    const auto isFresh = [this](int variant) {
        return variant != _jumpVariantLast && variant != _jumpVariantBeforeLast;
    };
    int freshCount = 0;
    for (int variant = 0; variant < count; ++variant) freshCount += isFresh(variant);

    int pick = 0;
    // With two variants both are soon used up, and a repeat has to be allowed.
    if (freshCount == 0) {
        pick = Random().Range(0, count);
    } else {
        // Say there are four variants and the last two were 2 and 0: 1 and 3 are fresh. A skip of
        // 1 passes over 0, 1 and 2 and stops at 3.
        int skip = Random().Range(0, freshCount);
        while (!isFresh(pick) || skip-- > 0) ++pick;
    }
    _jumpVariantBeforeLast = std::exchange(_jumpVariantLast, pick);
    return pick;
}
