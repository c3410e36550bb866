/*
 * Counts a booster's reload down frame by frame, drawing the time left, and runs a callback once
 * at the end.
 */
#include "ui/hud/reload_button.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/number_format.h"
#include "flow/session/game_manager.h"
#include "player/body/anim_state.h"
#include "player/player_controller.h"

namespace {

// No session counts as held too; a missing player or animation does not.
bool IsHeld() {
    const GameManager* session = GameManager::Instance();
    if (!session || !session->IsPlaying()) return true;
    const AnimState* animation = session->Player() ? session->Player()->Anim() : nullptr;
    return animation && animation->State() == PlayerAnimState::Attack;
}

}  // namespace

void ReloadButton::SetTimeReload(float seconds) {
    // Without a fill image no countdown starts, so the end callback does not run either.
    if (!settings.fill) return;
    _reloading = true;
    _duration = seconds;
    _elapsed = 0;
    Show();
}

void ReloadButton::OnFrame() {
    if (!_reloading || IsHeld()) return;
    _elapsed += Time::Delta();
    _reloading = _elapsed < _duration;
    Show();
    // Cleared before it runs, so the callback can set a new one for another countdown.
    if (!_reloading && onReloadEnd) std::exchange(onReloadEnd, nullptr)();
}

void ReloadButton::Show() const {
    // With 4 of 10 seconds gone, the fill is 0.6 and the text shows 6 seconds left.
    if (settings.fill) settings.fill->SetFillAmount(_reloading ? 1 - InverseLerp(0, _duration, _elapsed) : 0);
    if (!settings.timeText) return;
    settings.timeText->SetText(_reloading ? FormatNumber(_duration - _elapsed, "0.0") : "");
    settings.timeText->Object().SetActive(_reloading);
}
