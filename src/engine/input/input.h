#pragma once

#include <span>
#include <string_view>

#include "engine/core/math.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
enum class MouseButton { Left, Right, Middle };

struct Touch {
    int fingerId = 0;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.
    TouchPhase phase = TouchPhase::Began;
};

/// Fingers, mouse and keys as they stand in this frame. Points are pixels from the bottom left of the screen; keys go
/// by their SDL names ("W", "Space", "Left Shift", "F12").
namespace Input {

// The host reports events between frames. A press and its release never share a frame, so no tap is lost.

void PushFingerDown(int fingerId, Vec2 position);
void PushFingerMove(int fingerId, Vec2 position);
void PushFingerUp(int fingerId, Vec2 position);
void PushMouseMove(Vec2 position);
void PushMouseButton(MouseButton button, bool down, Vec2 position);
/// In notches, positive away from the user.
void PushWheel(float notches);
/// Repeats of a held key are ignored.
void PushKey(std::string_view key, bool down);
/// Lets go of every key and button and cancels every touch.
void PushFocusLost();

/// In the order the fingers came down. A finger is listed for the last time in the frame it ends.
std::span<const Touch> Touches();

Vec2 MousePosition();
/// False until the mouse has been seen, and after the window lost the focus.
bool HasMouse();
bool IsMouseDown(MouseButton button = MouseButton::Left);
bool WasMousePressed(MouseButton button = MouseButton::Left);
bool WasMouseReleased(MouseButton button = MouseButton::Left);
float WheelNotches();
/// The wheel as an axis: a tenth for each notch of this frame.
inline float ScrollAxis() { return WheelNotches() * 0.1f; }

bool IsKeyDown(std::string_view key);
bool WasKeyPressed(std::string_view key);
bool WasKeyReleased(std::string_view key);

}  // namespace Input
