/*
 * Gives buttons their click sound, through one shared listener or, where SoundBtn is attached,
 * through the button's own signal.
 */
#include "ui/settings/sound_btn.h"

#include "data/audio/audio_system.h"
#include "engine/canvas/button.h"

namespace {

/// Keeps the shared click connected until the run ends.
struct ClickListener : Referable {};

void PlayClick() { AudioSystem::Instance().PlaySFX(SoundType::UI_Button); }

}  // namespace

void SoundBtn::HearEveryButton() {
    Button::AnyClicked().Connect(RunState<ClickListener>(), [](Button&) { PlayClick(); });
}

void SoundBtn::OnFirstFrame() {
    Button& button = Object().Require<Button>();
    // The shared click is turned off for this button, because the connection below takes its
    // place.
    button.settings.silent = true;
    button.clicked.Connect(*this, PlayClick);
}
