/*
 * Plays the set clip at volume 1; without a clip it stays silent.
 */
#include "course/turrets/boss_animation_event.h"

#include "data/audio/audio_system.h"

void BossAnimationEvent::Attack() {
    if (settings.bonk) AudioSystem::Instance().PlaySFX(settings.bonk, 1);
}
