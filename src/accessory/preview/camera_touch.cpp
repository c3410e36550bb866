/*
 * Turns tab events into eased camera moves, and drags into pans round the view of the current tab.
 * MoveCameraToTab runs one tween that writes position, rotation and zoom, and RestHere then takes
 * the view it reached as the new base. In each frame HandleCameraPan asks FollowFingers or
 * FollowMouse for a pointer and hands the distance it moved to PanBy, which holds the camera near
 * _basePanPosition.
 */
#include "accessory/preview/camera_touch.h"

#include "accessory/preview/ui_character_model.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"

using AccessorySystem::EquipType;

namespace {

constexpr float MIN_PAN_DELTA = 5;      // Pixels.
constexpr float MIN_ZOOM_DELTA = 0.5f;  // Pixels.
constexpr float kPinchAxisPerPixel = 0.01f;
constexpr float kMinScrollAxis = 0.001f;
constexpr float kZoomPerAxis = 100;

bool IsLifted(const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled; }

}  // namespace

void CameraTouch::OnDisable() {
    EventStopListening<EventCamUIMoveFollowTab>(*this);
    // A screen closed during a move opens again on that tab, which nothing moves the camera to then.
    if (settings.previewCamera) _currentCameraTween.Complete();
    _currentCameraTween.Kill();
}

void CameraTouch::OnFirstFrame() {
    // A running move has already set the base to its goal, and RestHere would replace that with a
    // point on the way.
    if (!settings.previewCamera || _currentCameraTween.IsActive()) return;
    RestHere();
    InitCameraPositions();
}

void CameraTouch::InitCameraPositions() {
    const auto first = settings.cameraSettings.find(EquipType::AccessoryPack);
    if (first != settings.cameraSettings.end() && first->second.positionTransform) {
        _basePanPosition = first->second.positionTransform->Position();
    }
}

// Returns a reference into the lens, so callers both read and write the zoom through it. The
// camera must be set.
float& CameraTouch::Zoom() const {
    Camera::Settings& lens = settings.previewCamera->settings;
    return lens.orthographic ? lens.orthographicSize : lens.fieldOfView;
}

void CameraTouch::RestHere() {
    _basePanPosition = _targetPanPosition = settings.previewCamera->Object().Position();
    _targetZoomValue = Zoom();
}

void CameraTouch::MoveCameraToTab(EquipType type) {
    if (!settings.previewCamera) {
        Log::Warning("[UIEquipItemManager] Preview Camera is not assigned!");
        return;
    }
    const auto found = settings.cameraSettings.find(type);
    if (found == settings.cameraSettings.end()) {
        Log::Warning("[UIEquipItemManager] Camera settings for {} is not set!", ToString(type));
        return;
    }
    const auto& [place, size] = found->second;
    if (!place) return;

    // Two tweens would both write the camera. The checks come first, so a tab without a view
    // leaves a running move alone.
    _currentCameraTween.Kill();
    _basePanPosition = _targetPanPosition = place->Position();
    _targetZoomValue = size;

    SceneObject& camera = settings.previewCamera->Object();
    // The start is captured by value because each step changes the camera. From a zoom of 60 to
    // one of 40, a progress of 0.5 gives 50.
    const auto move = [this, &camera, from = camera.Position(), to = place->Position(), fromTurn = camera.Rotation(),
                       toTurn = place->Rotation(), fromZoom = Zoom(), toZoom = size](float progress) {
        camera.SetPosition(glm::mix(from, to, progress)).SetRotation(Slerp(fromTurn, toTurn, progress));
        Zoom() = glm::mix(fromZoom, toZoom, progress);
    };
    _currentCameraTween = Tweens::Value(camera, 0, 1, settings.cameraMoveDuration, move)
                              .SetEase(settings.cameraMoveEase)
                              .BindTo(*this)
                              .OnComplete([this] { RestHere(); });
}

void CameraTouch::HandleCameraPan() {
    if (!settings.enableCameraPan || !settings.previewCamera || Input::Touches().size() == 1) return;
    const std::optional<Vec2> pointer = Input::Touches().empty() ? FollowMouse() : FollowFingers();
    if (pointer && _isPanning) PanBy(*pointer - std::exchange(_lastPanPosition, *pointer));
}

std::optional<Vec2> CameraTouch::FollowFingers() {
    const Touch& first = Input::Touches()[0];
    const Touch& second = Input::Touches()[1];
    const Vec2 middle = (first.position + second.position) / 2.0f;
    // If the middle is at x 100 when the second finger lands, 103 does nothing, 106 starts the pan
    // with no movement, and 112 pans by 6 pixels. The anchor stays put below the threshold, so a
    // slow drag adds up.
    if (first.phase == TouchPhase::Began || second.phase == TouchPhase::Began) {
        _isPanning = false;
        _lastPanPosition = middle;
    } else if (IsLifted(first) || IsLifted(second)) {
        _isPanning = false;
    } else if (first.phase == TouchPhase::Moved && second.phase == TouchPhase::Moved &&
               glm::distance(middle, _lastPanPosition) >= MIN_PAN_DELTA) {
        // The first move only sets the anchor.
        if (!std::exchange(_isPanning, true)) _lastPanPosition = middle;
        return middle;
    }
    return std::nullopt;
}

std::optional<Vec2> CameraTouch::FollowMouse() {
    const auto button = static_cast<MouseButton>(settings.panMouseButton);
    if (Input::WasMousePressed(button)) {
        _isPanning = true;
        _lastPanPosition = Input::MousePosition();
    }
    if (!Input::IsMouseDown(button)) _isPanning = false;
    return Input::MousePosition();
}

void CameraTouch::PanBy(Vec2 pixels) {
    SceneObject& camera = settings.previewCamera->Object();
    // The camera goes against the drag so that the picture follows the pointer: at a panSpeed of
    // 0.01, 100 pixels to the right take it 1 metre to its left.
    Vec3 target = camera.Position() - settings.panSpeed * (pixels.x * camera.Right() + pixels.y * camera.Up());
    // Removes the part of the offset that lies along the view, which keeps the camera in the plane
    // through the base position.
    if (settings.enablePanLimits) target -= camera.Forward() * glm::dot(target - _basePanPosition, camera.Forward());
    // The limits run along the world's axes: a base x of 2 with a disPanX of 5 allows -3 to 7.
    // They must not be negative, since std::clamp needs its low bound at or below the high one.
    target.x = std::clamp(target.x, _basePanPosition.x - settings.disPanX, _basePanPosition.x + settings.disPanX);
    target.y = std::clamp(target.y, _basePanPosition.y - settings.disPanY, _basePanPosition.y + settings.disPanY);

    if (settings.panSmoothness > 0) {
        _targetPanPosition = target;
        target = MoveTowards(camera.Position(), target, Time::Delta() * settings.panSmoothness);
    }
    camera.SetPosition(target);
}

void CameraTouch::HandleCameraZoom() {
    if (!settings.enableCameraZoom || !settings.previewCamera) return;
    if (AccessorySystem::UICharacterModel::IsPointerOverUI()) return;

    float axis = Input::ScrollAxis();
    Vec2 center = Input::MousePosition();
    if (const auto touches = Input::Touches(); touches.size() == 2) {
        const float distance = glm::distance(touches[0].position, touches[1].position);
        // The first frame of a pinch has no earlier distance, so it compares the distance with
        // itself and gives no change.
        const float change = distance - std::exchange(_lastTouchDistance, distance).value_or(distance);
        axis = std::abs(change) >= MIN_ZOOM_DELTA ? change * kPinchAxisPerPixel : 0;
        center = (touches[0].position + touches[1].position) / 2.0f;
    } else {
        _lastTouchDistance.reset();
    }
    if (std::abs(axis) <= kMinScrollAxis) return;

    // Fingers that spread by 5 pixels give an axis of 0.05, which at a zoomSpeed of 2 takes off
    // 10: a zoom of 60 becomes 50.
    _targetZoomValue = std::clamp(Zoom() - axis * settings.zoomSpeed * kZoomPerAxis, settings.minFOV, settings.maxFOV);
    // This shift would keep the world point under the pointer in place while the zoom changes.
    _targetPanPosition += GetWorldPointFromScreen(center, Zoom()) - GetWorldPointFromScreen(center, _targetZoomValue);
}

Vec3 CameraTouch::GetWorldPointFromScreen(Vec2 screenPos, float zoomValue) const {
    const Camera& camera = *settings.previewCamera;
    const float depth = glm::distance(camera.Object().Position(), Object().Position());
    // ScreenToWorld works with the lens as it stands, so the wanted zoom is put in for that one
    // call. It must be put back before returning, or the shown view would change.
    const float shownZoom = std::exchange(Zoom(), zoomValue);
    const Vec3 point = camera.ScreenToWorld(Vec3(screenPos, depth));
    Zoom() = shownZoom;
    return point;
}
