/*
 * Chooses the target afresh each frame, then either chases it or roams. Both ways bend their
 * direction back towards the region and hand it to MoveWorm, which turns the head gradually and
 * moves it along its own forward. `_lastDir` carries the heading from one mode to the other, so
 * neither starts with an about-turn out of nowhere.
 */
#include "course/worm/worm_flying_head_ai.h"

#include <limits>

#include "engine/physics/physics.h"
#include "framework/layers.h"
#include "player/life/worm_check.h"

namespace {

constexpr int kMostDraws = 10;
constexpr float kNearlyBackwards = -0.8f;
constexpr float kShareOfAboutTurn = 0.4f;
constexpr float kPushWeight = 2;
constexpr std::size_t kMostCollidersSeen = 64;

// Both directions must have length 1. The clamp keeps a rounding error from taking the dot product
// out of the range of acos, which would give NaN.
Vec3 TurnPartWay(Vec3 from, Vec3 to, float share) {
    const Vec3 axis = Normalized(glm::cross(from, to));
    const float degrees = glm::degrees(std::acos(glm::clamp(glm::dot(from, to), -1.0f, 1.0f)));
    // Exact opposites have no axis between them, so any at right angles will do.
    return AngleAxis(degrees * share, axis == Vec3(0) ? LookRotation(from) * kUp : axis) * from;
}

}  // namespace

void WormFlyingHeadAI::OnFrame() {
    DetectTarget();
    if (_target) {
        UpdateChase();
    } else {
        UpdateRoam();
    }
}

void WormFlyingHeadAI::PickRandomDirection() {
    Vec3 dir;
    for (int draw = 0; draw < kMostDraws; ++draw) {
        dir = Normalized(Random().InsideUnitSphere());
        // Draws again when the new direction is more than about 143 degrees from the last. After
        // ten draws the last one stands, whatever it is. On the first call `_lastDir` is zero, so
        // the first draw passes.
        if (glm::dot(dir, _lastDir) >= kNearlyBackwards) break;
    }
    _currentDir = _lastDir = dir;
}

void WormFlyingHeadAI::DetectTarget() {
    // Starting from none lets go of a runner at once when it gets a shield, dies or leaves the
    // region or the radius.
    _target = nullptr;
    const Vec3 head = Object().Position();
    float nearest = std::numeric_limits<float>::infinity();
    std::array<Collider*, kMostCollidersSeen> buffer;
    for (const Collider* collider : Physics::OverlapSphere(head, settings.detectRadius, buffer, settings.targetLayer)) {
        SceneObject& runner = collider->Object();
        const IWormCheck* check = runner.Get<IWormCheck>();
        if (!check || PushInto(runner.Position()) != Vec3(0) || !CanChaseTarget(runner, *check)) continue;
        const float distance = glm::distance(head, runner.Position());
        if (distance >= nearest) continue;
        nearest = distance;
        _target = runner;
    }
}

bool WormFlyingHeadAI::CanChaseTarget(const SceneObject& runner, const IWormCheck& check) const {
    // Spares only the player touched last: after a touch at 30 seconds with a cooldown of 10, it
    // can be chased again from 40.
    if (runner.Layer() == Layers::kPlayer && _lastHitPlayer == &runner && Time::Now() < _nextAllowedChaseTime)
        return false;
    return !check.TargetIsBoxShield() && !check.TargetIsDie() && !check.TargetIsShield();
}

void WormFlyingHeadAI::UpdateRoam() {
    if (Time::Now() >= _nextChangeTime) {
        PickRandomDirection();
        _nextChangeTime = Time::Now() + settings.changeDirTime;
    }
    // Stored back, so a head that has returned keeps its inward course until the next draw.
    _currentDir = ApplyBounds(_currentDir);
    MoveWorm(_currentDir);
}

void WormFlyingHeadAI::UpdateChase() {
    if (!_target) return;
    Vec3 dir = Normalized(_target->Position() - Object().Position());
    // A target behind is turned to in steps of 40 percent. From 180 degrees the first frame turns
    // 72 and leaves 108, the second turns 43.2 and leaves 64.8, and the third takes the direction
    // as it is.
    if (glm::dot(dir, _lastDir) < 0) dir = TurnPartWay(_lastDir, dir, kShareOfAboutTurn);
    _lastDir = Normalized(dir);
    _currentDir = ApplyBounds(_lastDir);
    MoveWorm(_currentDir);
}

Vec3 WormFlyingHeadAI::PushInto(Vec3 point) const {
    if (!settings.flyBounds) return Vec3(0);
    const Bounds region = settings.flyBounds->WorldBounds();
    // A point below the region on x and above it on z gives (1, 0, -1), which points back inside.
    return Vec3(glm::lessThan(point, region.min)) - Vec3(glm::greaterThan(point, region.max));
}

Vec3 WormFlyingHeadAI::ApplyBounds(Vec3 dir) const {
    const Vec3 push = PushInto(Object().Position());
    // The push has to outweigh the direction: flying straight out along x gives 1 - 2 = -1, a
    // clean return, where equal weights would cancel to zero.
    return push == Vec3(0) ? dir : Normalized(dir + kPushWeight * Normalized(push));
}

void WormFlyingHeadAI::MoveWorm(Vec3 dir) {
    SceneObject& head = Object();
    _waveOffset += Time::Delta() * settings.waveFrequency;
    // Sways along the head's own up, so the wave tilts with the head.
    const Vec3 waved = Normalized(dir + head.Up() * std::sin(_waveOffset) * settings.waveStrength);
    head.SetRotation(Slerp(head.Rotation(), LookRotation(waved), settings.turnSpeed * Time::Delta()));
    head.SetPosition(head.Position() + head.Forward() * settings.speed * Time::Delta());
}

void WormFlyingHeadAI::OnTriggerEnter(Collider& other) {
    SceneObject& touched = other.Object();
    if (touched.Layer() != Layers::kPlayer || !touched.Get<IWormCheck>()) return;
    _lastHitPlayer = touched;
    // Cleared here so that State and Target show the release before the next DetectTarget.
    _target = nullptr;
    _nextAllowedChaseTime = Time::Now() + settings.chaseCooldownAfterHit;
}
