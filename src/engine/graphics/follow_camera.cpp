#include "engine/graphics/follow_camera.h"

#include <algorithm>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/physics/physics.h"

namespace {

constexpr float kTeleportMetres = 5;
constexpr float kMaxLagMetres = 1.2f;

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
        const Vec3 feet = settings.target->DrawPosition();
        const Vec3 anchor = feet + settings.offset;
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
            _height = std::clamp(_height, anchor.y - kMaxLagMetres, anchor.y + kMaxLagMetres);
        }

        // The target stands in free space, but the point looked at may lie in a low ceiling or, lagging, in a floor.
        const Vec3 toPivot = Vec3(anchor.x, _height, anchor.z) - feet;
        const Vec3 pivot = feet + Normalized(toPivot) * FreeDistance(feet, Normalized(toPivot), glm::length(toPivot));

        const Vec3 back = rotation * -kForward;
        const float room = FreeDistance(pivot, back, settings.distance);
        if (snap || room <= _distance) {
            _distance = room;
            _distanceSpeed = 0;
        } else {
            _distance = std::min(room, SmoothDamp(_distance, room, _distanceSpeed, settings.easeOutTime, delta));
        }
        Object().SetPosition(pivot + back * _distance).SetRotation(rotation);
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
