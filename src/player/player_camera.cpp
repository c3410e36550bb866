/*
 * Adds look input to a yaw and a pitch and eases the camera target toward them, once SetUp has
 * recorded the starting pose.
 */
#include "player/player_camera.h"

#include <limits>

#include "engine/graphics/follow_camera.h"
#include "engine/scene/scene.h"
#include "player/controls/look_settings.h"
#include "player/player_controller.h"

namespace Test {

namespace {

// With limits this wide ClampAngle only wraps: 370 becomes 10.
float WrapOneTurn(float degrees) {
    using Limits = std::numeric_limits<float>;
    return PlayerController::ClampAngle(degrees, Limits::lowest(), Limits::max());
}

}  // namespace

void PlayerCamera::SetUp() {
    auto& scene = _player.settings;
    if (!scene.mainCamera) scene.mainCamera = Scenes::FindWithTag("MainCamera");
    LookSettings::LoadOrStoreFieldOfView(scene.virtualCamera->Require<FollowCamera>());
    // WantedRotation adds this back, so a pitch of 0 keeps the tilt the scene gave.
    _angleOverride = EulerAngles(scene.cameraTarget->Rotation()).x;
    scene.cameraPosInit->SetPosition(scene.mainCamera->Position()).SetRotation(scene.mainCamera->Rotation());
}

void PlayerCamera::Turn(Vec2 look) {
    const CameraTuning& tuning = _player.settings.camera;
    // The length is squared: a look of 0.09 gives 0.0081 and is dropped. Input during a lock is
    // not saved up for later.
    if (LengthSquared(look) < kLookThreshold || tuning.lockCameraPosition) return;
    _yaw = WrapOneTurn(_yaw + look.x);
    _pitch = PlayerController::ClampAngle(_pitch + look.y, tuning.bottomClamp, tuning.topClamp);
    SceneObject& target = *_player.settings.cameraTarget;
    // A smooth time of 10 and a frame of 0.02 s cover 0.2 of the remaining turn.
    target.SetRotation(Slerp(target.Rotation(), WantedRotation(), tuning.cameraSmoothTime * Time::Delta()));
}

void PlayerCamera::ResetHeading() {
    _pitch = 0;
    _yaw = WrapOneTurn(EulerAngles(_player.settings.cameraPosInit->Rotation()).y);
    _player.settings.cameraTarget->SetRotation(WantedRotation());
}

float PlayerCamera::MainCameraYaw() const { return EulerAngles(_player.settings.mainCamera->Rotation()).y; }

}  // namespace Test
