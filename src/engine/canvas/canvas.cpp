/*
 * Fits screen canvases to the screen, paints a canvas's tree of objects, and converts points
 * between the screen and canvas units. SpotAt and ToScreen go through ShownMatrix for a world
 * canvas, so that one turned to the camera is pressed where it is seen. Enabling fits the canvas
 * before CanvasSystem and the painter learn of it; disabling withdraws it from both.
 */
#include "engine/canvas/canvas.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/canvas_node.h"
#include "engine/canvas/canvas_system.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/paint/draw_list.h"
#include "engine/graphics/screen.h"

namespace {

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

// Fade, scale and clip are left set on return, so that they hold for the children too. The caller
// must therefore put Save and Restore around each call, and apply the object's own transform in
// between.
void PaintTree(DrawList& list, const SceneObject& object, bool greyed) {
    const CanvasNode node(object);
    if (node.group) {
        if (node.group->Alpha() <= 0) return;
        list.Fade(node.group->Alpha());
    }
    if (node.button && node.button->settings.feedback) {
        // Set ahead of the graphic and the children, so the whole button shrinks around its
        // object's origin. With feedback off it neither scales nor changes the greying it was
        // given from above.
        list.Scale(Vec2(node.button->FeedbackScale()));
        // A button within a shut one can still be pressed, so it shows as it is.
        greyed = !node.button->settings.interactable;
    }
    if (node.rect && node.graphic) node.graphic->Paint(list, node.rect->LocalRect(), greyed);
    // Comes after the object's own graphic, so only the children are clipped.
    if (node.Clips()) list.Clip(node.rect->LocalRect());
    for (const SceneObject* child : object.Children()) {
        if (!child->IsActive()) continue;
        list.Save();
        list.Transform(PoseMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale()));
        PaintTree(list, *child, greyed);
        list.Restore();
    }
}

}  // namespace

SceneObject& Canvas::AddScreen(SceneObject& parent, std::string name, int sortOrder) {
    SceneObject& object = UiRect::AddTo(parent, std::move(name), {}).Object();
    object.Add<Canvas>({.sortOrder = sortOrder}).FitScreen();
    return object;
}

SceneObject& Canvas::AddWorld(SceneObject& parent, std::string name, Vec3 localPosition, Vec2 size, float metresPerUnit,
                              bool faceCamera) {
    SceneObject& object = UiRect::AddTo(parent, std::move(name), {.size = size}).Object();
    object.SetLocalPosition(localPosition).SetLocalScale(metresPerUnit);
    object.Add<Canvas>({.space = Space::World, .faceCamera = faceCamera});
    return object;
}

void Canvas::FitScreen() {
    if (!IsOnScreen()) return;
    const Vec2 screen = Screen::Size();
    // On a 1920x1440 screen with the 1280x720 reference the ratios are 1.5 and 2. Without
    // matchHeight the scale is 1.5 and the canvas 1280x960 units, the spare height becoming extra
    // room; with matchHeight 1 the scale is 2 and the canvas 960x720.
    const Vec2 ratio = screen / settings.referenceSize;
    const float scale = settings.matchHeight
                            ? std::pow(ratio.x, 1 - *settings.matchHeight) * std::pow(ratio.y, *settings.matchHeight)
                            : std::min(ratio.x, ratio.y);
    const Vec3 center(screen / 2.0f, 0);
    // The same screen and settings give exactly the same numbers, so an exact comparison is enough
    // to leave an already fitted canvas alone each frame.
    if (Object().LocalPosition() == center && ScaleFactor() == scale) return;
    Object().GetOrAdd<UiRect>().SetSize(screen / scale);
    Object().SetLocalPosition(center).SetLocalScale(scale);
}

std::optional<Canvas::Spot> Canvas::SpotAt(Vec2 screenPoint) const {
    if (IsOnScreen()) return Spot{Object().ToLocal(Vec3(screenPoint, 0))};
    const Camera* camera = Camera::Main();
    if (!camera || !(camera->settings.layers & MaskOf(Object().Layer()))) return std::nullopt;
    const Camera::Ray ray = camera->ScreenPointToRay(screenPoint);
    // In canvas space the canvas is the plane z = 0. The direction is deliberately not normalised
    // again, which keeps the distance in world units: at a scale of 0.01 and 5 m straight ahead,
    // origin.z is -500 and direction.z is 100, which gives 5.
    const Mat4 toCanvas = glm::inverse(ShownMatrix());
    const Vec3 origin = toCanvas * Vec4(ray.origin, 1);
    const Vec3 direction = toCanvas * Vec4(ray.direction, 0);
    const float distance = -origin.z / direction.z;
    // Asked this way round, a ray along the canvas (a distance that is not a number) misses it.
    const bool isInReach = distance > settings.minDistance && distance < settings.maxDistance;
    if (!isInReach) return std::nullopt;
    return Spot{origin + direction * distance, distance};
}

Vec2 Canvas::ToScreen(Vec2 canvasPoint) const {
    const Vec3 world = ShownMatrix() * Vec4(canvasPoint, 0, 1);
    const Camera* camera = IsOnScreen() ? nullptr : Camera::Main();
    return camera ? camera->WorldToScreen(world) : world;
}

void Canvas::OnEnable() {
    FitScreen();
    RunState<CanvasSystem>().Add(*this);
    StartPainting();
}

void Canvas::OnDisable() {
    RunState<CanvasSystem>().Remove(*this);
    StopPainting();
}

std::optional<Painter::WorldPlacement> Canvas::Placement() const {
    if (IsOnScreen()) return std::nullopt;
    return WorldPlacement{.matrix = Object().DrawMatrix(),
                          .radius = glm::length(Object().Require<UiRect>().Size()),
                          .layer = Object().Layer(),
                          .faceCamera = settings.faceCamera,
                          .onTop = settings.onTop,
                          .maxDistance = settings.maxDistance,
                          .minDistance = settings.minDistance};
}

void Canvas::Paint(DrawList& list) {
    // A capture may be taken at a new size without a frame in between.
    FitScreen();
    list.Save();
    // A world canvas hands its matrix over through Placement, so its list stays in canvas units.
    if (IsOnScreen()) list.Transform(Object().WorldMatrix());
    PaintTree(list, Object(), false);
    list.Restore();
}

Mat4 Canvas::ShownMatrix() const {
    const Camera* camera = !IsOnScreen() && settings.faceCamera ? Camera::Main() : nullptr;
    if (!camera) return Object().WorldMatrix();
    // Takes on the camera's rotation in place of its own, so it lies parallel to the view rather
    // than turning towards the camera's position.
    return PoseMatrix(Object().Position(), camera->Object().Rotation(), Object().WorldScale());
}
