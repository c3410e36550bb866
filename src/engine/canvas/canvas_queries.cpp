/*
 * Walks the trees of the enabled canvases to find the controls that a press would reach and the
 * label texts in view. Both walks skip inactive children, and drop a group that has faded out with
 * everything below it. Controls are proved by hit tests, but texts only by their rectangles, so a
 * text that lies under something else is still listed.
 */
#include "engine/canvas/canvas_queries.h"

#include <fmt/format.h>

#include <map>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_node.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/label.h"
#include "engine/graphics/screen.h"

namespace {

bool AcceptsPress(const SceneObject& object) {
    for (const Component* component : object.Components()) {
        const auto* handler = dynamic_cast<const PressHandler*>(component);
        if (handler && component->IsEnabled() && handler->AcceptsPress()) return true;
    }
    return false;
}

/// Tries the middle first, then a grid of points, for something that is partly covered.
std::optional<Vec2> PointReaching(const UiRect& rect) {
    const Rect screen{{0, 0}, Screen::Size()};
    const Rect local = rect.LocalRect();
    // For a rectangle of 100x40 around its origin the first points are (0, 0), (30, 0) and (-30,
    // 0), before the rows above and below.
    for (const float y : {0.5f, 0.8f, 0.2f}) {
        for (const float x : {0.5f, 0.8f, 0.2f}) {
            const Vec2 point = rect.LocalToScreen(local.min + local.size * Vec2(x, y));
            if (!screen.Contains(point)) continue;
            // The press must go to this very object: a point where another one would receive it
            // does not count.
            if (PointerTrack::Receiver<PressHandler>(Pointers::HitTest(point)) == &rect.Object()) return point;
        }
    }
    return std::nullopt;
}

void CollectPressables(const SceneObject& object, const std::string& path, std::vector<Pressable>& found) {
    const CanvasNode node(object);
    if (node.group && node.group->Alpha() <= 0) return;
    if (node.rect && AcceptsPress(object)) {
        // A control that no tried point reaches is left out, yet its children are still searched.
        if (const auto point = PointReaching(*node.rect)) found.push_back({path, node.rect->ScreenRect(), *point});
    }
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActive()) continue;
        const std::string& name = child->Name();
        CollectPressables(*child,
                          name.starts_with('_') ? path
                          : path.empty()        ? name
                                                : fmt::format("{}/{}", path, name),
                          found);
    }
}

// Rectangles that lie apart give a negative size: 0 to 100 and 120 to 150 give -20. Overlapping
// that with more rectangles never makes it positive again, so callers need only test the size at
// the end.
Rect Overlap(const Rect& a, const Rect& b) {
    const Vec2 min = glm::max(a.min, b.min);
    return {min, glm::min(a.Max(), b.Max()) - min};
}

void CollectTexts(const SceneObject& object, Rect visible, std::vector<std::string>& found) {
    const CanvasNode node(object);
    if (node.group && node.group->Alpha() <= 0) return;
    const auto* label = dynamic_cast<const Label*>(node.graphic);
    if (node.rect && label && !label->Text().empty() && label->Alpha() > 0) {
        const Vec2 seen = Overlap(visible, node.rect->ScreenRect()).size;
        if (seen.x > 0 && seen.y > 0) found.push_back(label->Text());
    }
    // Narrowed after the object's own label has been tested, as PaintTree clips only the children.
    // The rectangle is passed by value, so siblings keep the wider one.
    if (node.Clips()) visible = Overlap(visible, node.rect->ScreenRect());
    for (const SceneObject* child : object.Children()) {
        if (child->IsActive()) CollectTexts(*child, visible, found);
    }
}

}  // namespace

namespace CanvasQueries {

std::vector<Pressable> Pressables() {
    const CanvasSystem& system = RunState<CanvasSystem>();
    std::vector<Pressable> found;
    for (const Canvas* canvas : system.ScreenCanvases()) CollectPressables(canvas->Object(), "", found);
    for (const Canvas* canvas : system.WorldCanvases()) {
        const SceneObject* owner = canvas->Object().Parent();
        CollectPressables(canvas->Object(), (owner ? *owner : canvas->Object()).Name(), found);
    }
    std::map<std::string, int> uses;
    for (Pressable& pressable : found) {
        // Counts by the name before any suffix, in the order found, with screen canvases first.
        // The numbers hold only for this call: once the first "Shop" is covered, what was "Shop#2"
        // becomes "Shop".
        if (const int use = ++uses[pressable.name]; use > 1) pressable.name += fmt::format("#{}", use);
    }
    return found;
}

std::vector<std::string> ScreenTexts() {
    std::vector<std::string> found;
    for (const Canvas* canvas : RunState<CanvasSystem>().ScreenCanvases()) {
        CollectTexts(canvas->Object(), {{0, 0}, Screen::Size()}, found);
    }
    return found;
}

}  // namespace CanvasQueries
