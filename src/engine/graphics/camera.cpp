/*
 * Keeps a list of the enabled cameras in the run's state and converts points between world,
 * viewport and pixels. OnEnable and OnDisable maintain the list that Main and Filling search. The
 * conversions all go through View, which is built anew from the object and the settings on each
 * call.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/screen.h"

namespace {

struct EnabledCameras {
    std::vector<Camera*> list;
};

}  // namespace

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* camera : RunState<EnabledCameras>().list) {
        if (camera->settings.target) continue;
        // The strict comparison lets the camera enabled first win a tie.
        if (!best || camera->settings.priority > best->settings.priority) best = camera;
    }
    return best;
}

Camera* Camera::Filling(const Sprite& target) {
    if (!target) return nullptr;
    for (Camera* camera : RunState<EnabledCameras>().list) {
        if (camera->settings.target.Source() == target.Source()) return camera;
    }
    return nullptr;
}

Vec2 Camera::PixelSize() const { return settings.target ? settings.target.Size() : Screen::Size(); }

Viewpoint Camera::View() const {
    const Vec2 pixels = PixelSize();
    return {Object().DrawPosition(),
            Object().Rotation(),
            {.fieldOfView = settings.fieldOfView,
             .orthographicSize = settings.orthographic ? settings.orthographicSize : 0,
             .aspect = pixels.x / pixels.y,
             .nearPlane = settings.nearPlane,
             .farPlane = settings.farPlane}};
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Viewpoint view = View();
    const Vec3 local = glm::inverse(view.Rotation()) * (point - view.Eye());
    const Vec2 halfExtent = view.HalfExtentAt(local.z);
    // The view has no height at this depth, so there is nothing to divide by; callers get zero,
    // depth included.
    if (halfExtent.y == 0) return {0, 0, 0};
    return {Vec2(local) / halfExtent * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const { return WorldToViewport(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorld(Vec3 pixelAndDepth) const {
    const Viewpoint view = View();
    // Maps pixels to -1..1 about the middle: 1440 of 1920 gives 0.5, half way to the right edge.
    const Vec2 fromMiddle = Vec2(pixelAndDepth) / PixelSize() * 2.0f - 1.0f;
    return view.Eye() + view.Rotation() * Vec3(fromMiddle * view.HalfExtentAt(pixelAndDepth.z), pixelAndDepth.z);
}

Camera::Ray Camera::ScreenPointToRay(Vec2 pixel) const {
    const Vec3 origin = ScreenToWorld({pixel, settings.nearPlane});
    // Two points under the same pixel, 10 metres apart in depth, give the direction without a
    // separate case for orthographic views.
    return {origin, Normalized(ScreenToWorld({pixel, settings.nearPlane + 10}) - origin)};
}

void Camera::OnEnable() { RunState<EnabledCameras>().list.push_back(this); }

// The list holds plain pointers, so a camera has to leave it before its memory goes.
void Camera::OnDisable() { std::erase(RunState<EnabledCameras>().list, this); }
