/*
 * Keeps the lists of enabled canvases and, in each Input phase, feeds touches and the mouse to
 * their pointer tracks. Screen canvases are refitted first, so that pointers meet the layout of
 * the present screen size. A finger's track lasts from its beginning to its end or cancellation,
 * while the mouse has one for good.
 */
#include "engine/canvas/canvas_system.h"

#include <algorithm>

#include "engine/canvas/canvas.h"
#include "engine/input/input_system.h"

CanvasSystem::CanvasSystem() { RunState<InputSystem>(); }

void CanvasSystem::Add(Canvas& canvas) {
    if (!canvas.IsOnScreen()) return _inWorld.push_back(&canvas);
    // Goes in before the first canvas with a higher order, so among equals the one added last lies
    // on top.
    const auto above = std::find_if(_onScreen.begin(), _onScreen.end(), [&](const Canvas* other) {
        return other->settings.sortOrder > canvas.settings.sortOrder;
    });
    _onScreen.insert(above, &canvas);
}

void CanvasSystem::Remove(Canvas& canvas) {
    std::erase(_onScreen, &canvas);
    std::erase(_inWorld, &canvas);
}

void CanvasSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    _wallTime += Time::WallDelta();
    for (Canvas* canvas : _onScreen) canvas->FitScreen();
    FollowTouches();
    FollowMouse();
}

void CanvasSystem::FollowTouches() {
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) {
            _fingers.emplace_back(touch.fingerId).Press(touch.position);
            continue;
        }
        const auto finger = std::find_if(_fingers.begin(), _fingers.end(),
                                         [&](const PointerTrack& track) { return track.Id() == touch.fingerId; });
        // A touch whose beginning was not followed here has no track and is ignored.
        if (finger == _fingers.end()) continue;
        finger->MoveTo(touch.position);
        if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) continue;
        finger->Release(touch.phase == TouchPhase::Ended);
        finger->Leave();
        _fingers.erase(finger);
    }
}

void CanvasSystem::FollowMouse() {
    if (!Input::HasMouse()) {
        _mouse.Release(false);
        _mouse.Leave();
        return;
    }
    _mouse.MoveTo(Input::MousePosition());
    // Press comes before release, so that when both fall in one frame the button does not stay
    // held.
    if (Input::WasMousePressed()) _mouse.Press(Input::MousePosition());
    if (Input::WasMouseReleased()) _mouse.Release(true);
    if (Input::WheelNotches() != 0) _mouse.Wheel(Input::WheelNotches());
}
