#pragma once

#include "engine/core/math.h"

class SceneObject;

/// The mouse works as one more finger, with this id.
inline constexpr int kMousePointer = -1;

/// Points are pixels from the bottom left of the screen.
struct PointerEvent {
    int pointerId = kMousePointer;
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.
    Vec2 pressPosition{0};
};

// A component derives from these to hear pointers. An event starts at the topmost graphic that is a pointer target
// and goes to the nearest object, from there upwards, that has an enabled handler of its kind. Events arrive at the
// start of the frame, also while the engine is frozen.

class PressHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Wherever the pointer is by then. Also sent, without a click, when a list takes the press over as a drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After OnPointerUp, when the pointer is still on the object.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}
    /// Whether a press would do anything now.
    virtual bool AcceptsPress() const { return true; }

protected:
    ~PressHandler() = default;
};

/// A drag begins at the first move on the pressed object itself, and after a few pixels on one above it.
class DragHandler {
public:
    /// When a press comes down on the object or below it, before it is known whether a drag follows.
    virtual void OnDragPossible(const PointerEvent& /*event*/) {}
    virtual void OnDragBegin(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnDragEnd(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

/// A finger that lifts also leaves, and so does a pointer at rest when the object moves from under it.
class HoverHandler {
public:
    virtual void OnPointerEnter(const PointerEvent& /*event*/) {}
    virtual void OnPointerExit(const PointerEvent& /*event*/) {}

protected:
    ~HoverHandler() = default;
};

class WheelHandler {
public:
    virtual void OnWheel(float notches) = 0;

protected:
    ~WheelHandler() = default;
};

namespace Pointers {

/// The object of the topmost pointer target at that point, or null.
SceneObject* HitTest(Vec2 screenPoint);
/// Whether that finger, or the mouse, is over a pointer target.
bool IsOverUi(int pointerId = kMousePointer);

}  // namespace Pointers
