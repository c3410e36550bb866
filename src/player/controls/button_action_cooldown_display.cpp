/*
 * Turns a click into a short virtual jump press, then refuses clicks until the player's air jump
 * interval has run out on the fill image.
 */
#include "player/controls/button_action_cooldown_display.h"

#include "engine/canvas/image.h"
#include "player/controls/ui_canvas_controller_input.h"
#include "player/player_controller.h"

void ButtonActionCooldownDisplay::OnDisable() {
    EndCooldown();
    // PulseJump may still be waiting between press and release, so the jump is let go here too.
    if (settings.canvasInput) settings.canvasInput->VirtualJumpInput(false);
}

void ButtonActionCooldownDisplay::OnClick() {
    if (!_canClick || !settings.canvasInput || !IsActiveAndEnabled()) return;
    StartRoutine(PulseJump());
    const float duration = Test::PlayerController::Instance().AirJumpMinInterval();
    // Without an interval the button stays ready, and each click jumps.
    if (duration <= 0) return;
    _canClick = false;
    _cooldownRoutine = StartRoutine(Cooldown(duration));
}

Routine ButtonActionCooldownDisplay::PulseJump() {
    settings.canvasInput->VirtualJumpInput(true);
    co_await NextFixedStep{};
    settings.canvasInput->VirtualJumpInput(false);
}

Routine ButtonActionCooldownDisplay::Cooldown(float duration) {
    for (float remaining = duration; remaining > 0;) {
        remaining -= Time::Delta();
        // The time is taken off before drawing: with a duration of 0.5 and a first frame of 0.1
        // the fill starts at 0.8.
        ShowFill(remaining / duration);
        co_await NextFrame{};
    }
    EndCooldown();
}

void ButtonActionCooldownDisplay::EndCooldown() {
    _cooldownRoutine.Stop();
    _canClick = true;
    ShowFill(0);
}

void ButtonActionCooldownDisplay::ShowFill(float fill) const {
    if (settings.cooldownFill) settings.cooldownFill->SetFillAmount(fill);
}
