/*
 * Swaps a checkpoint's two looks by the saved respawn index.
 */
#include "flow/session/check_point.h"

#include "data/saves/pref.h"

void CheckPoint::OnCreate() { ShowReached(false); }

void CheckPoint::CheckActive() {
    // With 3 saved, ids 0 to 3 show as reached.
    if (Pref::CheckPoint() >= _id) ShowReached(true);
}

void CheckPoint::ShowReached(bool reached) {
    if (!settings.parentGroup) return;
    if (settings.off) settings.off->SetActive(!reached);
    if (settings.on) settings.on->SetActive(reached);
}
