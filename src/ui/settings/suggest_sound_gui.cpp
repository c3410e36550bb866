/*
 * Follows the mute state while enabled, closing the suggestion when the sound comes back, and
 * keeps its fill looping meanwhile.
 */
#include "ui/settings/suggest_sound_gui.h"

#include "engine/audio/audio.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/image.h"

bool SuggestSoundGUI::IsMuted() { return Audio::IsMuted(); }

void SuggestSoundGUI::OnEnable() {
    Audio::MuteChanged().Connect(*this, &SuggestSoundGUI::OnMuteStateChanged);
    StartFillLoop();
}

void SuggestSoundGUI::OnDisable() {
    Audio::MuteChanged().Disconnect(*this);
    StopFillLoop();
}

void SuggestSoundGUI::OnMuteStateChanged(bool isMuted) {
    // Muting again does not bring the popup back.
    if (!isMuted) ClosePopup();
}

void SuggestSoundGUI::StartFillLoop() {
    // Ends the earlier tween, so that two never drive the same fill, and puts the fill back to
    // zero for the new loop.
    StopFillLoop();
    if (!settings.fill) return;
    _fillTween = Tweens::Fill(*settings.fill, 1, settings.fillDuration)
                     .SetEase(Ease::Linear)
                     .SetLoops(kLoopForever)
                     .InRealTime();
}

void SuggestSoundGUI::StopFillLoop() {
    _fillTween.Kill();
    if (settings.fill) settings.fill->SetFillAmount(0);
}
