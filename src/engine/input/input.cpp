/*
 * Passes the host's reports to the InputSystem as queued events and answers queries from that
 * system's state. A push alone changes no touch, button or key state: queries show it once the
 * system has applied the event in its input phase.
 */
#include "engine/input/input.h"

#include "engine/input/input_system.h"

namespace {

InputSystem& State() { return RunState<InputSystem>(); }

}  // namespace

namespace Input {

using Kind = InputSystem::Event::Kind;

void PushFingerDown(int fingerId, Vec2 position) { State().Push({Kind::FingerDown, fingerId, position}); }
void PushFingerMove(int fingerId, Vec2 position) { State().Push({Kind::FingerMove, fingerId, position}); }
void PushFingerUp(int fingerId, Vec2 position) { State().Push({Kind::FingerUp, fingerId, position}); }
void PushMouseMove(Vec2 position) { State().Push({Kind::MouseMove, 0, position}); }
void PushMouseButton(MouseButton button, bool down, Vec2 position) {
    State().Push({down ? Kind::MouseDown : Kind::MouseUp, static_cast<int>(button), position});
}
// The notches travel in the y of the position, where Apply picks them up.
void PushWheel(float notches) { State().Push({Kind::Wheel, 0, {0, notches}}); }
// The name becomes an index here, adding the key on first use, so that Apply can go straight to
// its entry.
void PushKey(std::string_view key, bool down) {
    State().Push({down ? Kind::KeyDown : Kind::KeyUp, State().KeyIndex(key)});
}
void PushFocusLost() { State().Push({Kind::FocusLost}); }

std::span<const Touch> Touches() { return State().touches; }

Vec2 MousePosition() { return State().mousePosition; }
bool HasMouse() { return State().hasMouse; }
bool IsMouseDown(MouseButton button) { return State().Mouse(button).down; }
bool WasMousePressed(MouseButton button) { return State().Mouse(button).WasPressed(); }
bool WasMouseReleased(MouseButton button) { return State().Mouse(button).WasReleased(); }
float WheelNotches() { return State().wheelNotches; }

// A key that was never pushed reads as up and unchanged, and asking adds no entry.
bool IsKeyDown(std::string_view key) { return State().Key(key).down; }
bool WasKeyPressed(std::string_view key) { return State().Key(key).WasPressed(); }
bool WasKeyReleased(std::string_view key) { return State().Key(key).WasReleased(); }

}  // namespace Input
