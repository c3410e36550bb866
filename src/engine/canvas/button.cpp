/*
 * Turns pointer events into a count of presses, a hover flag and clicks, and eases the drawn scale
 * to match. The pointer handlers for down, up, enter and exit change that state first and then
 * call AimFeedback, which picks the new scale from it.
 */
#include "engine/canvas/button.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/ui_group.h"
#include "engine/tween/ease.h"

namespace {

constexpr float kPressedScale = 0.92f;
constexpr float kHoveredScale = 1.04f;
constexpr float kFeedbackSeconds = 0.14f;

struct ClickHook {
    Signal<Button&> signal;
};

}  // namespace

Signal<Button&>& Button::AnyClicked() { return RunState<ClickHook>().signal; }

bool Button::IsInteractable() const { return settings.interactable && UiGroup::AllowsInteraction(Object()); }

void Button::Click() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    if (!settings.silent) AnyClicked().Raise(*this);
    clicked.Raise();
}

float Button::FeedbackScale() const {
    const auto elapsed = static_cast<float>(RunState<CanvasSystem>().WallTime() - _scaleSince);
    return glm::mix(_scaleFrom, _scaleTo, Eased(Ease::OutBack, Clamp01(elapsed / kFeedbackSeconds)));
}

void Button::OnDisable() {
    _presses = 0;
    _hovered = false;
    _scaleFrom = _scaleTo = 1;
}

void Button::OnPointerDown(const PointerEvent&) {
    if (IsInteractable()) ++_presses;
    AimFeedback();
}

void Button::OnPointerUp(const PointerEvent&) {
    // A press that came while the button was not interactable was never counted, so its release
    // must not take the count below 0.
    _presses = std::max(0, _presses - 1);
    AimFeedback();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

void Button::OnPointerEnter(const PointerEvent& event) {
    if (event.pointerId == kMousePointer) _hovered = IsInteractable();
    AimFeedback();
}

void Button::OnPointerExit(const PointerEvent& event) {
    if (event.pointerId == kMousePointer) _hovered = false;
    AimFeedback();
}

void Button::AimFeedback() {
    if (!settings.feedback) return;
    // Read before the target and start time change, since FeedbackScale works from both: a press
    // halfway through the hover ease goes on from the size shown then, without a jump.
    _scaleFrom = FeedbackScale();
    _scaleTo = IsPressed() ? kPressedScale : _hovered ? kHoveredScale : 1;
    _scaleSince = RunState<CanvasSystem>().WallTime();
}
