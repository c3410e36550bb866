#pragma once

#include <map>
#include <optional>

#include "accessory/accessory_events.h"
#include "engine/tween/tween.h"
#include "framework/events/tov_event_manager.h"

class Camera;

/// Moves the wardrobe's camera to the view of each tab, and lets two fingers or a mouse button pan it from there.
class CameraTouch final : public Component, public TovEventListener<EventCamUIMoveFollowTab> {
public:
    struct CameraSettings {
        Ref<SceneObject> positionTransform;
        float projectionSize = 60;  ///< The field of view, or the size of an orthographic camera.
    };

    struct Settings {
        Ref<Camera> previewCamera;
        std::map<AccessorySystem::EquipType, CameraSettings> cameraSettings;
        float cameraMoveDuration = 0.5f;
        Ease cameraMoveEase = Ease::OutCubic;

        bool enableCameraPan = true;
        float panSpeed = 0.01f;  ///< Metres for each pixel.
        int panMouseButton = 2;
        float panSmoothness = 10;  ///< Metres a second; at 0 the camera follows at once.
        bool enablePanLimits = true;
        float disPanX = 5;
        float disPanY = 5;

        bool enableCameraZoom = true;
        float zoomSpeed = 2;
        float minFOV = 20;
        float maxFOV = 60;
        float zoomSmoothness = 10;
    } settings;

    void MoveCameraToTab(AccessorySystem::EquipType type);

    /// Works out where a pinch or the wheel would take the view, without moving the camera there.
    void HandleCameraZoom();
    /// The point under that pixel at the depth of the stage, were the camera zoomed so.
    Vec3 GetWorldPointFromScreen(Vec2 screenPos, float zoomValue) const;

private:
    void OnEnable() override { EventStartListening<EventCamUIMoveFollowTab>(*this); }
    void OnDisable() override;
    void OnFirstFrame() override;
    void OnFrame() override { HandleCameraPan(); }
    void OnEvent(const EventCamUIMoveFollowTab& event) override { MoveCameraToTab(event.equipType); }

    /// Pans from the whole outfit's view.
    void InitCameraPositions();
    void HandleCameraPan();

    float& Zoom() const;
    void RestHere();
    /// The pointer, in a frame that counts as a move.
    std::optional<Vec2> FollowFingers();
    std::optional<Vec2> FollowMouse();
    void PanBy(Vec2 pixels);

    Tween _currentCameraTween;
    bool _isPanning = false;
    Vec2 _lastPanPosition{0};
    Vec3 _basePanPosition{0};
    Vec3 _targetPanPosition{0};
    std::optional<float> _lastTouchDistance;
    float _targetZoomValue = 0;
};
