#include "engine/canvas/pointer_track.h"

#include "engine/graphics/screen.h"

namespace {

/// How far a press may wander, as a share of the screen's height, before a list takes it over.
constexpr float kDragThreshold = 0.014f;

/// A handler may switch off or destroy anything, so each one is checked just before its turn.
template <class Handler, class Argument>
void Send(const Ref<SceneObject>& target, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
    for (std::size_t i = 0; target && i < target->Components().size(); ++i) {
        Component* component = target->Components()[i];
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler && component->IsActiveAndEnabled()) RunGuarded([&] { (handler->*method)(argument); });
    }
}

}  // namespace

void PointerTrack::Press(Vec2 position) {
    _event = {Id(), position, {0, 0}, position};
    SceneObject* hit = Pointers::HitTest(position);
    _pressed = Receiver<PressHandler>(hit);
    _dragged = Receiver<DragHandler>(hit);
    _dragging = false;
    Hover(hit);
    Send(_pressed, &PressHandler::OnPointerDown, _event);
    Send(_dragged, &DragHandler::OnDragPossible, _event);
}

void PointerTrack::MoveTo(Vec2 position) {
    _event.delta = position - _event.position;
    _event.position = position;
    if (_dragged && _event.delta != Vec2(0)) Drag();
    // Also for a pointer at rest: what lies under it moves too, as a sign in the world does when the camera turns.
    Hover(_dragging ? nullptr : Pointers::HitTest(position));
}

void PointerTrack::Drag() {
    if (!_dragging) {
        const bool takesOver = _pressed && _pressed != _dragged;
        if (takesOver) {
            if (glm::distance(_event.position, _event.pressPosition) < kDragThreshold * Screen::Size().y) return;
            Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _event);
        }
        _dragging = true;
        Send(_dragged, &DragHandler::OnDragBegin, _event);
    }
    Send(_dragged, &DragHandler::OnDrag, _event);
}

void PointerTrack::Release(bool mayClick) {
    const Ref<SceneObject> pressed = std::exchange(_pressed, nullptr);
    const Ref<SceneObject> dragged = std::exchange(_dragged, nullptr);
    const bool clicks = mayClick && pressed && pressed == Receiver<PressHandler>(Pointers::HitTest(_event.position));
    Send(pressed, &PressHandler::OnPointerUp, _event);
    if (clicks) Send(pressed, &PressHandler::OnPointerClick, _event);
    if (std::exchange(_dragging, false)) Send(dragged, &DragHandler::OnDragEnd, _event);
}

void PointerTrack::Wheel(float notches) const {
    Send(Receiver<WheelHandler>(Pointers::HitTest(_event.position)), &WheelHandler::OnWheel, notches);
}

void PointerTrack::Hover(SceneObject* hit) {
    const Ref<SceneObject> hovered = Receiver<HoverHandler>(hit);
    if (hovered == _hovered) return;
    Send(std::exchange(_hovered, hovered), &HoverHandler::OnPointerExit, _event);
    Send(hovered, &HoverHandler::OnPointerEnter, _event);
}
