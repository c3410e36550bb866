/*
 * Finds the topmost pointer target under a screen point. Each canvas turns the point into a spot
 * in its own space, and HitTree carries it down through the children. Screen canvases with a sort
 * order of zero or more come first, then world canvases by distance, then the screen canvases with
 * a negative order.
 */
#include "engine/canvas/pointer.h"

#include <limits>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_node.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"

namespace {

/// `point` is in the object's own space.
SceneObject* HitTree(SceneObject& object, Vec2 point) {
    const CanvasNode node(object);
    // Gives up this subtree only; the search goes on with whatever lies behind it.
    if (node.group && !node.group->settings.blocksPointer) return nullptr;
    const bool inside = node.rect && node.rect->LocalRect().Contains(point);
    // Clipping also hides the children outside. Without it they are still searched, since a child
    // may reach beyond its parent.
    if (node.Clips() && !inside) return nullptr;
    // Children go before the object itself and the last child goes first, so the later of two
    // overlapping siblings wins.
    for (int index = object.ChildCount() - 1; index >= 0; --index) {
        SceneObject& child = object.Child(index);
        const Vec2 scale = child.LocalScale();
        if (!child.IsActive() || scale.x == 0 || scale.y == 0) continue;
        // Undoes the child's position, then its rotation, then its scale, whose zeros were skipped
        // above because of the division. For a child at (100, 0) with scale 2 and no rotation,
        // (120, 0) becomes (10, 0).
        const Vec2 turned = glm::conjugate(child.LocalRotation()) * Vec3(point - Vec2(child.LocalPosition()), 0);
        if (SceneObject* hit = HitTree(child, turned / scale)) return hit;
    }
    return inside && node.graphic && node.graphic->IsPointerTarget() ? &object : nullptr;
}

SceneObject* HitScreen(Vec2 screenPoint, bool aboveWorld) {
    const auto canvases = RunState<CanvasSystem>().ScreenCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (((*canvas)->settings.sortOrder >= 0) != aboveWorld) continue;
        const auto spot = (*canvas)->SpotAt(screenPoint);
        if (!spot) continue;
        if (SceneObject* hit = HitTree((*canvas)->Object(), spot->point)) return hit;
    }
    return nullptr;
}

SceneObject* HitWorld(Vec2 screenPoint) {
    SceneObject* nearest = nullptr;
    float distance = std::numeric_limits<float>::max();
    for (const Canvas* canvas : RunState<CanvasSystem>().WorldCanvases()) {
        const auto spot = canvas->SpotAt(screenPoint);
        // The distance is updated only on a hit, so a nearer canvas without a target at this point
        // does not hide one behind it.
        if (!spot || spot->distance >= distance) continue;
        if (SceneObject* hit = HitTree(canvas->Object(), spot->point)) {
            nearest = hit;
            distance = spot->distance;
        }
    }
    return nearest;
}

}  // namespace

namespace Pointers {

SceneObject* HitTest(Vec2 screenPoint) {
    if (SceneObject* hit = HitScreen(screenPoint, true)) return hit;
    if (SceneObject* hit = HitWorld(screenPoint)) return hit;
    return HitScreen(screenPoint, false);
}

bool IsOverUi(int pointerId) {
    if (pointerId == kMousePointer) return Input::HasMouse() && HitTest(Input::MousePosition());
    for (const Touch& touch : Input::Touches()) {
        if (touch.fingerId == pointerId) return HitTest(touch.position) != nullptr;
    }
    // A finger that is not among the current touches is over nothing.
    return false;
}

}  // namespace Pointers
