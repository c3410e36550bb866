/*
 * Looks up the effect once at creation, then answers a kill with whichever of effect, sound and
 * figure are present.
 */
#include "course/hazards/trap_trigger.h"

#include "engine/audio/audio_source.h"
#include "engine/graphics/effects/particle_effect.h"
#include "player/body/anim_state.h"

namespace {
constexpr float kDanceSeconds = 3;
}

void TrapTrigger::OnCreate() {
    if (Object().ChildCount() > 0) _fx = Object().Child(0).Get<ParticleEffect>();
}

void TrapTrigger::OnKilled() {
    if (_fx) _fx->Play();
    if (settings.audioSource) settings.audioSource->Play();
    if (!settings.animState) return;
    settings.animState->SetState(PlayerAnimState::Run);
    // Captures the figure's reference and tests it again inside, because the figure may be gone
    // when the 3 real seconds are over.
    CallLaterRealTime(kDanceSeconds, [figure = settings.animState] {
        if (figure) figure->SetState(PlayerAnimState::Idle);
    });
}
