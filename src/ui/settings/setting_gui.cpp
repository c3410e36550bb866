/*
 * Flips the saved choices for music, effects and vibration. Each button saves first and then
 * redraws all three marks from the save, so the panel shows what was stored. Music and effects are
 * also passed to the audio system.
 */
#include "ui/settings/setting_gui.h"

#include "data/audio/audio_system.h"
#include "data/saves/pref.h"

void SettingGUI::ButtonBG() {
    Pref::SetCanPlaySoundBG(!Pref::CanPlaySoundBG());
    ShowSaved();
    AudioSystem::Instance().CanPlayBGMusic(Pref::CanPlaySoundBG());
}

void SettingGUI::ButtonSFX() {
    Pref::SetCanPlaySoundFX(!Pref::CanPlaySoundFX());
    ShowSaved();
    AudioSystem::Instance().CanPlaySFX(Pref::CanPlaySoundFX());
}

void SettingGUI::ButtonVibarate() {
    Pref::SetCanPlayVibarate(!Pref::CanPlayVibarate());
    ShowSaved();
}

void SettingGUI::ShowSaved() const {
    settings.onBG->SetActive(Pref::CanPlaySoundBG());
    settings.onFX->SetActive(Pref::CanPlaySoundFX());
    settings.onVibarate->SetActive(Pref::CanPlayVibarate());
}
