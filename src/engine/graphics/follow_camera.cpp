#include "engine/graphics/follow_camera.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"

namespace {

constexpr float kTeleportMetres = 5;
constexpr float kMaxLagRising = 1.2f;
/// Less, since a falling player needs to see what is below.
constexpr float kMaxLagFalling = 0.5f;

}  // namespace

class FollowCameraSystem final : public FrameSystem {
public:
    std::vector<FollowCamera*> enabled;

private:
    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Cameras && !enabled.empty()) enabled.back()->Follow();
    }
};

void FollowCamera::OnEnable() {
    RunState<FollowCameraSystem>().enabled.push_back(this);
    Snap();
}

void FollowCamera::OnDisable() { std::erase(RunState<FollowCameraSystem>().enabled, this); }

void FollowCamera::Follow() {
    if (settings.target) {
        const Vec3 target = settings.target->DrawPosition();
        const Vec3 anchor = target + settings.offset;
        const Quat rotation = settings.target->Rotation() * Euler(settings.tilt, 0, 0);
        const bool snap = !_settled || glm::distance(anchor, _lastAnchor) > kTeleportMetres;
        const float delta = Time::UnscaledDelta();
        _settled = true;
        _lastAnchor = anchor;

        if (snap || settings.verticalLagTime <= 0) {
            _height = anchor.y;
            _heightSpeed = 0;
        } else {
            _height = SmoothDamp(_height, anchor.y, _heightSpeed, settings.verticalLagTime, delta);
            _height = std::clamp(_height, anchor.y - kMaxLagRising, anchor.y + kMaxLagFalling);
        }

        // Pulling in along the line of sight to the target keeps the target at its place in the picture.
        const Vec3 reach = Vec3(anchor.x, _height, anchor.z) - rotation * kForward * settings.distance - target;
        const float length = glm::length(reach);
        const float room = length > 0 ? FreeDistance(target, reach / length, length) / length : 1;
        if (snap || room <= _share) {
            _share = room;
            _shareSpeed = 0;
        } else {
            _share = std::min(room, SmoothDamp(_share, room, _shareSpeed, settings.easeOutTime, delta));
        }
        Object().SetPosition(target + reach * _share).SetRotation(rotation);
    }

    if (Camera* camera = Camera::Main()) {
        camera->Object().SetPosition(Object().Position()).SetRotation(Object().Rotation());
        camera->settings.fieldOfView = settings.fieldOfView;
    }
}

float FollowCamera::FreeDistance(Vec3 from, Vec3 direction, float wanted) const {
    if (settings.obstacles == 0 || wanted <= 0 || direction == Vec3(0)) return wanted;
    float free = wanted;
    if (const auto hit =
            Physics::CastSphere(from, settings.radius, direction, wanted, settings.obstacles, Triggers::Ignore)) {
        free = hit->distance;
    }
    // A sphere that starts against a wall does not hit it; a ray still does.
    if (const auto hit =
            Physics::CastRay(from, direction, free + settings.radius, settings.obstacles, Triggers::Ignore)) {
        free = std::max(0.0f, hit->distance - settings.radius);
    }
    return free;
}
