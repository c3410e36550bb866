/*
 * Holds a floor button that can release itself after a wait, and a switch that works once.
 */
#include "flow/rooms/red_green.h"

#include "data/audio/audio_system.h"
#include "framework/helpers/helper.h"

using PimEx::Helper::SetAcive;

void ButtonRedGreen::OnPlayerEnter(Test::PlayerController& /*player*/) {
    // The red look doubles as the pressed state, so further steps do not restart the wait.
    if (settings.redButton->IsActive()) return;
    AudioSystem::Instance().PlaySFX(SoundType::RedGreenButton);
    SetPressed(true);
    if (!settings.autoOff) return;
    _wait.Stop();
    // A delayed call, since a routine would end with its section and leave the button down for good.
    _wait = CallLater(settings.waitTime, [this] { SetPressed(false); });
}

void ButtonRedGreen::SetPressed(bool pressed) {
    SetAcive(settings.redButton, pressed);
    SetAcive(settings.greenButton, !pressed);
    // With onDefault false, the ready state gives false == false, and the objects show until the
    // press.
    for (const Ref<SceneObject>& object : settings.objsArray) SetAcive(object, pressed == settings.onDefault);
}

void RedGreenSwitch::Switch() {
    AudioSystem::Instance().PlaySFX(SoundType::RedGreenButton);
    // Later calls stop here, after the sound, and raise no signal.
    if (!std::exchange(_canSwitch, false)) return;
    SetAcive(settings.red, false);
    SetAcive(settings.green, true);
    onSwitch.Raise();
    EventAction();
}
