/*
 * Holds events in a queue until the input phase, then clears the last frame's changes and applies
 * the events in order. The first one that Apply refuses stops the run, and it waits with all
 * behind it for the next frame, so order is kept across touches, mouse and keys.
 */
#include "engine/input/input_system.h"

#include <algorithm>

namespace {

bool HasEnded(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

// False means wait. If a key goes down and up between two frames, the press sets {true, true} and
// the release is refused; next frame `changed` is cleared and the release goes through. A repeat
// of the present state is used up without effect.
bool Flip(InputSystem::Switch& state, bool down) {
    if (state.down == down) return true;
    if (state.changed) return false;
    state = {down, true};
    return true;
}

}  // namespace

// Entries are only ever appended, so an index held by a queued event stays valid.
int InputSystem::KeyIndex(std::string_view name) {
    for (std::size_t i = 0; i < _keys.size(); ++i) {
        if (_keys[i].name == name) return static_cast<int>(i);
    }
    _keys.push_back({std::string(name), {}});
    return static_cast<int>(_keys.size()) - 1;
}

InputSystem::Switch InputSystem::Key(std::string_view name) const {
    for (const NamedKey& key : _keys) {
        if (key.name == name) return key.state;
    }
    return {};
}

void InputSystem::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Input) return;
    ForgetLastFrame();
    auto next = _queue.begin();
    while (next != _queue.end() && Apply(*next)) ++next;
    _queue.erase(_queue.begin(), next);
}

void InputSystem::ForgetLastFrame() {
    // Must come before the phases are reset, or ended touches would turn Stationary and stay
    // listed.
    std::erase_if(touches, HasEnded);
    for (Touch& touch : touches) touch = {touch.fingerId, touch.position, {0, 0}, TouchPhase::Stationary};
    for (NamedKey& key : _keys) key.state.changed = false;
    for (Switch& button : _buttons) button.changed = false;
    wheelNotches = 0;
}

bool InputSystem::Apply(const Event& event) {
    using Kind = Event::Kind;
    const auto index = static_cast<std::size_t>(event.id);
    switch (event.kind) {
        case Kind::FingerDown:
        case Kind::FingerMove:
        case Kind::FingerUp:
            return ApplyFinger(event);
        case Kind::MouseMove:
        case Kind::MouseDown:
        case Kind::MouseUp:
            // A press or release of any button must be seen where it happened.
            if (std::ranges::any_of(_buttons, &Switch::changed)) return false;
            if (event.kind != Kind::MouseMove && !Flip(_buttons[index], event.kind == Kind::MouseDown)) return false;
            mousePosition = event.position;
            hasMouse = true;
            return true;
        case Kind::Wheel:
            wheelNotches += event.position.y;
            return true;
        case Kind::KeyDown:
        case Kind::KeyUp:
            return Flip(_keys[index].state, event.kind == Kind::KeyDown);
        case Kind::FocusLost:
            ReleaseAll();
            return true;
    }
    return true;
}

// A move or release of an unknown finger is dropped. A touch that began in this frame refuses
// further events, so Began is seen for a frame, and an ended one holds back a new touch with the
// same id until it is erased.
bool InputSystem::ApplyFinger(const Event& event) {
    const auto touch =
        std::find_if(touches.begin(), touches.end(), [&](const Touch& known) { return known.fingerId == event.id; });
    if (touch == touches.end()) {
        if (event.kind == Event::Kind::FingerDown) touches.push_back({event.id, event.position});
        return true;
    }
    if (touch->phase == TouchPhase::Began || HasEnded(*touch)) return false;
    // Several moves in a frame add up: from 10 to 13 to 18 gives 3 + 5 = 8.
    touch->delta += event.position - touch->position;
    touch->position = event.position;
    touch->phase = event.kind == Event::Kind::FingerUp ? TouchPhase::Ended : TouchPhase::Moved;
    return true;
}

void InputSystem::ReleaseAll() {
    for (Touch& touch : touches) {
        if (!HasEnded(touch)) touch.phase = TouchPhase::Canceled;
    }
    // What was released earlier in this frame keeps its mark, so that WasReleased still reports
    // it.
    for (NamedKey& key : _keys) key.state = {false, key.state.down || key.state.changed};
    for (Switch& button : _buttons) button = {false, button.down || button.changed};
    hasMouse = false;
}
