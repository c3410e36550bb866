#pragma once

#include "engine/canvas/pointer.h"
#include "engine/input/input.h"

/// About the first finger on the screen. With none, the position is zero and it is over nothing.
namespace QorExtension::Common::GestureExtension {

inline Vec3 TouchPosition() { return Input::Touches().empty() ? Vec3{} : Vec3(Input::Touches().front().position, 0); }

inline bool IsMouseOverGameObject() {
    return !Input::Touches().empty() && Pointers::IsOverUi(Input::Touches().front().fingerId);
}

}  // namespace QorExtension::Common::GestureExtension
