/*
 * Slides the content by an offset from its top, kept between 0 and MaxOffset. Dragging changes the
 * offset and the wheel changes the velocity, but neither moves anything by itself: OnAfterFrame
 * then tracks the finger's speed or glides on, clamps the offset and calls Show. SetOffset does
 * its own clamping and shows the result at once.
 */
#include "engine/canvas/scroll_view.h"

namespace {

constexpr float kFrictionPerSecond = 5;
constexpr float kRestSpeed = 4;
constexpr float kUnitsPerNotch = 110;
/// How quickly the speed that a release keeps follows the finger's.
constexpr float kSpeedTrackingPerSecond = 20;

}  // namespace

float ScrollView::MaxOffset() const {
    return std::max(0.0f, settings.content->Height() - Object().Require<UiRect>().Height());
}

void ScrollView::SetOffset(float offset) {
    // Both are set so that a jump during a drag is not taken for the finger's speed.
    _offset = _offsetLastFrame = glm::clamp(offset, 0.0f, MaxOffset());
    _velocity = 0;
    Show();
}

void ScrollView::Reveal(const UiRect& item) {
    const Rect view = Object().Require<UiRect>().LocalRect();
    const Vec2 center = Object().ToLocal(item.WorldCenter());
    // How far the item sticks out past the view, or zero when it fits: in a view 400 high, an item
    // 100 high centred 190 below the middle gives 190 - 150 = 40, and the offset grows by 40.
    const Vec2 overhang = glm::max(glm::abs(center - view.Center()) + (item.Size() - view.size) / 2.0f, 0.0f);
    const Vec2 shift = overhang * glm::sign(center - view.Center());
    SetOffset(_offset - shift.y);
}

void ScrollView::OnDisable() {
    _pointer.reset();
    _velocity = 0;
}

void ScrollView::OnAfterFrame() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0) return;
    if (_pointer) {
        // A finger that rests before lifting lets the speed die away, so the list then stays put.
        _velocity = Lerp(_velocity, (_offset - _offsetLastFrame) / seconds, kSpeedTrackingPerSecond * seconds);
    } else {
        const float kept = std::exp(-kFrictionPerSecond * seconds);
        // The exact distance covered while the speed decays, so a glide hardly depends on the
        // frame rate. A speed of 500 carries about 500 / 5 = 100 units in all.
        _offset += _velocity * (1 - kept) / kFrictionPerSecond;
        _velocity = std::abs(_velocity) > kRestSpeed ? _velocity * kept : 0;
    }
    const float inside = glm::clamp(_offset, 0.0f, MaxOffset());
    // Reaching an end stops the glide.
    if (inside != _offset) _velocity = 0;
    _offset = _offsetLastFrame = inside;
    Show();
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    if (_pointer) return;
    _pointer = event.pointerId;
    _velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Another finger that was dragging it too takes it over once it is free.
    if (!_pointer) OnDragBegin(event);
    if (_pointer != event.pointerId) return;
    const UiRect& view = Object().Require<UiRect>();
    // Both points are converted before subtracting, which turns screen pixels into the view's own
    // units.
    const Vec2 moved = view.ScreenToLocal(event.position) - view.ScreenToLocal(event.position - event.delta);
    _offset += moved.y;
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (_pointer == event.pointerId) _pointer.reset();
}

// Multiplying by the friction makes each notch glide about 110 units in all; quick notches add up.
void ScrollView::OnWheel(float notches) { _velocity -= notches * kUnitsPerNotch * kFrictionPerSecond; }

void ScrollView::Show() const {
    settings.content->SetAnchoredPosition(Vec2(0, _offset));
    UiRect* thumb = settings.thumb.Get();
    if (!thumb) return;
    const float hidden = MaxOffset();
    thumb->Object().SetActive(hidden > 0);
    if (hidden <= 0) return;
    const float length = settings.content->Height();
    // With content 1000 high, a view of 400 and an offset of 100, the visible share runs from 0.1
    // to 0.5 from the top. Anchors count from the bottom, so the thumb spans 0.5 to 0.9.
    const float start = _offset / length;
    const float end = 1 - (hidden - _offset) / length;
    thumb->Place(Placement{{0, 1 - end}, {1, 1 - start}});
}
