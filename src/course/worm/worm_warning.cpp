#include "course/worm/worm_warning.h"

#include "ui/hud/boss_warning_gui.h"

void WormWarning::OnPlayerEnter(Test::PlayerController& /*player*/) {
    if (BossWarningGUI* gui = GuiSpaceManager::Indicator()) gui->SetBoss(settings.boss, settings.bossIcon);
}

void WormWarning::OnPlayerExit(Test::PlayerController& /*player*/) {
    // After a respawn the next worm's zone may have been entered already.
    BossWarningGUI* gui = GuiSpaceManager::Indicator();
    if (gui && gui->Boss() == settings.boss.Get()) gui->SetBoss(nullptr, {});
}
