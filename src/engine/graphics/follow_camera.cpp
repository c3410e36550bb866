#include "engine/graphics/follow_camera.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/physics/physics.h"

namespace {

constexpr float kTeleportMetres = 5;
constexpr float kMaxLagRising = 1.6f;
/// Less, since a falling player needs to see what is below.
constexpr float kMaxLagFalling = 0.2f;
/// The rise begins ahead of a fall, to keep a player in sight who drops past a platform's edge.
constexpr float kFallForesightSeconds = 0.3f;
/// About how far above the ground a target comes to rest.
constexpr float kLandedClearance = 0.9f;
constexpr float kRiseDegreesPerSecond = 130;
/// Up out of a view that is pressed against a wall, which shows nothing, before a falling target has dropped from
/// sight.
constexpr float kCrampedRiseDegreesPerSecond = 600;
constexpr int kRiseHalvings = 7;
/// Down in a slot between two walls, every view from behind is pressed up against one of them, and only one from
/// nearly overhead, past the steepest pitch, still shows the target.
constexpr float kOverheadPitch = 88;
/// A lens pulled in to this share of its distance or less is too close to show the target.
constexpr float kCrampedShare = 0.3f;
/// A cast that starts this far inside something does not hit it again.
constexpr float kStepInside = 0.1f;

/// How far `cast(start, length)` gets, up to `wanted`, when it goes on through whatever is thin from top to bottom.
float DistanceToThick(float wanted, float ignoredThickness, const auto& cast) {
    for (float start = 0; start < wanted;) {
        const std::optional<RayHit> hit = cast(start, wanted - start);
        if (!hit) break;
        if (hit->collider->WorldBounds().Size().y >= ignoredThickness) return start + hit->distance;
        start += hit->distance + kStepInside;
    }
    return wanted;
}

}  // namespace

class FollowCameraSystem final : public FrameSystem {
public:
    std::vector<FollowCamera*> enabled;
    /// Left so while no camera follows, since the view then stands still.
    std::array<Ref<ModelRenderer>, 4> seenThrough;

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
        Vec3 anchor = target + settings.offset;
        const bool snap = !_settled || glm::distance(anchor, _lastAnchor) > kTeleportMetres;
        const Vec3 step = anchor - _lastAnchor;
        const Vec3 drop = snap ? Vec3(0) : ComingDrop(target, step);
        const bool falling = !snap && step.y < 0;
        _settled = true;
        _lastAnchor = anchor;

        FollowHeight(anchor.y, snap);
        anchor.y = _height;
        RiseOverObstacles(target + drop, anchor + drop, falling, snap);
        const Quat rotation = RotationAt(_rise);
        const Vec3 lens = anchor - rotation * kForward * settings.distance;

        // Pulling in along the line of sight to the target keeps the target at its place in the picture.
        const float slab = lens.y > target.y ? settings.thinSlab : 0;
        const float room = FreeShare(target, lens, slab);
        if (snap || room <= _share) {
            _share = room;
            _shareSpeed = 0;
        } else {
            _share = SmoothDamp(_share, room, _shareSpeed, settings.easeOutTime, Time::UnscaledDelta());
        }
        Object().SetPosition(Lerp(target, lens, _share)).SetRotation(rotation);
        SeeThroughSlabs(target, slab);
    }

    if (Camera* camera = Camera::Main()) {
        camera->Object().SetPosition(Object().Position()).SetRotation(Object().Rotation());
        camera->settings.fieldOfView = settings.fieldOfView;
    }
}

void FollowCamera::FollowHeight(float height, bool snap) {
    if (snap || settings.verticalLagTime <= 0) {
        _height = height;
        _heightSpeed = 0;
        return;
    }
    _height = SmoothDamp(_height, height, _heightSpeed, settings.verticalLagTime, Time::UnscaledDelta());
    _height = std::clamp(_height, height - kMaxLagRising, height + kMaxLagFalling);
}

Vec3 FollowCamera::ComingDrop(Vec3 target, Vec3 lastStep) const {
    if (lastStep.y >= 0 || Time::UnscaledDelta() <= 0) return {};
    // Onwards first: one who is about to land on a platform is not about to drop past its edge.
    const Vec3 travel = lastStep / Time::UnscaledDelta() * kFallForesightSeconds;
    const Vec3 heading = Normalized(Flat(travel));
    const Vec3 onwards = heading * FreeDistance(target, heading, glm::length(Flat(travel)));
    const float drop = FreeDistance(target + onwards, -kUp, kLandedClearance - travel.y) - kLandedClearance;
    return onwards - kUp * std::max(0.0f, drop);
}

void FollowCamera::RiseOverObstacles(Vec3 target, Vec3 anchor, bool falling, bool snap) {
    // Looking down, the lens is above the target, where thin slabs do not pull it in.
    const auto room = [&](float rise, float ignoredThickness) {
        return FreeShare(target, anchor - RotationAt(rise) * kForward * settings.distance, ignoredThickness);
    };
    const auto isClear = [&](float rise) { return room(rise, 0) >= 1; };
    // A view from below is the player's own choice, and the floor behind it nothing to rise over.
    const float pitch = DeltaAngle(0, EulerAngles(RotationAt(0)).x);
    const float highest = settings.steepestPitch - pitch;
    float wanted = 0;
    bool cramped = false;
    if (pitch > 0 && highest > 0 && !isClear(0)) {
        if (isClear(highest)) {
            float blocked = 0;
            wanted = highest;
            for (int halving = 0; halving < kRiseHalvings; ++halving) {
                const float middle = (blocked + wanted) / 2;
                (isClear(middle) ? wanted : blocked) = middle;
            }
        } else if (falling && room(highest, settings.thinSlab) > room(0, settings.thinSlab)) {
            // Pulled in from low, close under the edge that the target dropped past, the view would hold nothing but
            // that edge and what stands beside it. From as high as it may, it looks down past the edge instead.
            wanted = highest;
        }
        const float overhead = kOverheadPitch - pitch;
        const float roomAtWanted = room(wanted, settings.thinSlab);
        cramped = room(_rise, settings.thinSlab) <= kCrampedShare;
        if (roomAtWanted <= kCrampedShare && room(overhead, settings.thinSlab) > roomAtWanted) wanted = overhead;
    }

    if (snap || wanted > _rise) {
        const float speed = cramped ? kCrampedRiseDegreesPerSecond : kRiseDegreesPerSecond;
        _rise = snap ? wanted : MoveTowards(_rise, wanted, speed * Time::UnscaledDelta());
        _riseSpeed = 0;
    } else {
        _rise = SmoothDamp(_rise, wanted, _riseSpeed, settings.easeOutTime, Time::UnscaledDelta());
    }
}

void FollowCamera::SeeThroughSlabs(Vec3 target, float thickness) {
    auto& seenThrough = RunState<FollowCameraSystem>().seenThrough;
    for (const Ref<ModelRenderer>& look : std::exchange(seenThrough, {})) {
        if (look) look->settings.seeThrough = false;
    }
    const Vec3 direction = Normalized(Object().Position() - target);
    const float length = glm::distance(target, Object().Position());
    float start = 0;
    for (Ref<ModelRenderer>& look : seenThrough) {
        if (thickness <= 0 || start >= length) return;
        // Slimmer than the berth that rising keeps, so that a slab which is only just cleared does not flicker.
        const auto hit = Physics::CastSphere(target + direction * start, settings.radius / 2, direction, length - start,
                                             settings.obstacles, Triggers::Ignore);
        if (!hit || hit->collider->WorldBounds().Size().y >= thickness) return;
        look = hit->collider->Object().Get<ModelRenderer>();
        if (look) look->settings.seeThrough = true;
        start += hit->distance + kStepInside;
    }
}

Quat FollowCamera::RotationAt(float rise) const {
    return settings.target->Rotation() * Euler(settings.tilt + rise, 0, 0);
}

float FollowCamera::FreeShare(Vec3 target, Vec3 lens, float ignoredThickness) const {
    const float length = glm::distance(target, lens);
    return length > 0 ? FreeDistance(target, (lens - target) / length, length, ignoredThickness) / length : 1;
}

float FollowCamera::FreeDistance(Vec3 from, Vec3 direction, float wanted, float ignoredThickness) const {
    if (settings.obstacles == 0 || wanted <= 0 || direction == Vec3(0)) return wanted;
    const float free = DistanceToThick(wanted, ignoredThickness, [&](float start, float length) {
        return Physics::CastSphere(from + direction * start, settings.radius, direction, length, settings.obstacles,
                                   Triggers::Ignore);
    });
    // A sphere that starts against a wall does not hit it; a ray still does.
    const float seen = DistanceToThick(free + settings.radius, ignoredThickness, [&](float start, float length) {
        return Physics::CastRay(from + direction * start, direction, length, settings.obstacles, Triggers::Ignore);
    });
    return seen < free + settings.radius ? std::max(0.0f, seen - settings.radius) : free;
}
