#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

/// Something that a finger could press now. Pixels count from the bottom left of the screen.
struct Pressable {
    /// The object's path below its screen canvas, "Hud/Shop". Objects whose name starts with '_' only group others and
    /// are left out. On a world canvas the path starts with the canvas's parent. A repeat gets "#2", "#3"...
    std::string name;
    Rect rect;
    Vec2 point;  ///< Where a press reaches it.
};

/// What the player sees of the canvases, for driving the game from outside.
namespace CanvasQueries {

/// Buttons, hold controls and sliders that are shown, interactable and not covered.
std::vector<Pressable> Pressables();
/// The texts shown on screen canvases.
std::vector<std::string> ScreenTexts();

}  // namespace CanvasQueries
