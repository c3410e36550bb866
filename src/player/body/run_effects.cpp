/*
 * Starts and stops the player's two running effects on request, while Sync decides whether their
 * objects are active at all.
 */
#include "player/body/run_effects.h"

#include "engine/graphics/effects/particle_effect.h"
#include "player/player_controller.h"

namespace Test {

namespace {

void SetPlaying(const Ref<ParticleEffect>& effect, bool playing) {
    // Acts only on a change, so repeated requests do not restart an effect that is already
    // playing. An unset effect is ignored.
    if (!effect || effect->IsPlaying() == playing) return;
    playing ? effect->Play() : effect->Stop();
}

}  // namespace

void RunEffects::ShowRun(bool show) { SetPlaying(_player.settings.normalRunFx, show); }
void RunEffects::ShowSprint(bool show) { SetPlaying(_player.settings.highSpeedRunFx, show); }

void RunEffects::StopAll() {
    ShowRun(false);
    ShowSprint(false);
}

void RunEffects::Sync() {
    const bool allowed = _useDefault && !PlayerController::IsJumpEvolutionRoomMode();
    if (!allowed) StopAll();
    for (ParticleEffect* effect : {_player.settings.normalRunFx.Get(), _player.settings.highSpeedRunFx.Get()}) {
        if (effect) effect->Object().SetActive(allowed);
    }
}

}  // namespace Test
