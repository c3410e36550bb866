/*
 * Counts a reload down in `_time` after each accepted shot, with the trigger off and the fill
 * draining from 1 to 0.
 */
#include "course/turrets/fire_boss.h"

#include "engine/canvas/image.h"

void FireBoss::OnFirstFrame() {
    _time = 0;
    settings.fireReloadFill->SetFillAmount(0);
}

void FireBoss::Shoot() {
    // Drops a press during the reload, which would restart the countdown.
    if (!std::exchange(_canFire, false)) return;
    settings.eventFireTrigger->SetEnabled(false);
    _time = settings.timeReload;
}

void FireBoss::OnFrame() {
    if (_time > 0) {
        _time -= Time::Delta();
        settings.fireReloadFill->SetFillAmount(Clamp01(_time / settings.timeReload));
        return;
    }
    settings.fireReloadFill->SetFillAmount(0);
    settings.eventFireTrigger->SetEnabled(true);
    _canFire = true;
}
