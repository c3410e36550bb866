#include "engine/physics/capsule_walk.h"

namespace {

constexpr int kMaxPushRounds = 8;
constexpr int kMaxSlides = 4;
/// A tenth of the skin. Shallower contacts are let pass, or sliding along a surface would catch on it.
constexpr float kGraze = 0.002f;
constexpr float kStepSlack = 0.01f;
/// How far a level move looks down to see whether it is still on the ground.
constexpr float kGroundProbe = 0.02f;
/// Farther round an edge than this, a capsule that is not pushing towards it slips off instead of hanging there.
constexpr float kMinEdgeNormalY = 0.55f;

Vec3 AlongPlane(Vec3 vector, Vec3 normal) { return vector - normal * glm::dot(vector, normal); }

}  // namespace

void CapsuleWalk::Move(Vec3 displacement, bool wasGrounded) {
    _sideways = Flat(displacement);
    PushOut();
    if (displacement.y > 0) MoveVertically(displacement.y);
    const Vec3 beforeSideways = _feet;
    if (!MoveSideways() && wasGrounded) TryStepUp(beforeSideways);
    if (displacement.y > 0) return;
    MoveVertically(displacement.y);
    if (!_ground && wasGrounded) SnapDown(displacement.y < 0 ? kSnapDistance : kGroundProbe);
}

std::optional<CapsuleWalk::Hit> CapsuleWalk::Advance(Vec3 displacement) {
    std::optional<Hit> first;
    for (const Obstacle& obstacle : _obstacles) {
        const auto hit = SweepCapsule(obstacle.shape, LowerCenter(), UpperCenter(), _body.radius, displacement, kGraze);
        if (!hit) continue;
        // Of two touched at once, as at the foot of a steep slope, the one underfoot counts.
        const bool sooner = !first || hit->fraction < first->fraction ||
                            (hit->fraction == first->fraction && hit->normal.y > first->normal.y);
        if (sooner) first = Hit{*hit, &obstacle};
    }
    _feet += displacement * (first ? first->fraction : 1);
    return first;
}

bool CapsuleWalk::CanStandOn(const Hit& hit) const {
    if (hit.normal.y >= _body.minGroundNormalY) return true;
    // On an edge the normal only says where the capsule touches; the slope is the face's.
    if (hit.normal.y <= 0 || hit.obstacle->shape.TopFaceNormal(hit.point).y < _body.minGroundNormalY) return false;
    return hit.normal.y >= kMinEdgeNormalY || glm::dot(_sideways, hit.normal) < 0;
}

void CapsuleWalk::PushOut() {
    for (int round = 0; round < kMaxPushRounds; ++round) {
        bool pushed = false;
        for (const Obstacle& obstacle : _obstacles) {
            const SurfacePoint nearest = obstacle.shape.Nearest(LowerCenter(), UpperCenter());
            const float depth = _body.radius - nearest.distance;
            if (depth <= kGraze) continue;
            // Ground lifts straight up, so that standing on a slope does not creep down it.
            const bool isGround = nearest.normal.y >= _body.minGroundNormalY && nearest.normal.y > 0;
            _feet += isGround ? kUp * (depth / nearest.normal.y) : nearest.normal * depth;
            pushed = true;
        }
        if (!pushed) return;
    }
}

void CapsuleWalk::MoveVertically(float distance) {
    Vec3 remaining = kUp * distance;
    for (int slide = 0; slide < kMaxSlides && remaining.y * distance > 0; ++slide) {
        const auto hit = Advance(remaining);
        if (!hit) return;
        if (distance < 0 && CanStandOn(*hit)) {
            _ground = hit->obstacle->collider;
            return;
        }
        remaining = AlongPlane(remaining * (1 - hit->fraction), hit->normal);
    }
}

bool CapsuleWalk::MoveSideways() {
    bool clear = true;
    Vec3 remaining = _sideways;
    Vec3 lastWall{0};
    for (int slide = 0; slide < kMaxSlides && glm::dot(remaining, _sideways) > 0; ++slide) {
        const auto hit = Advance(remaining);
        if (!hit) break;
        remaining = Flat(remaining * (1 - hit->fraction));
        if (hit->normal.y >= _body.minGroundNormalY && hit->normal.y > 0) {
            remaining.y = -glm::dot(remaining, hit->normal) / hit->normal.y;
            continue;
        }
        // Whatever is too steep counts as an upright wall, so that pushing against it gains no height.
        clear = false;
        const Vec3 wall = Normalized(Flat(hit->normal));
        remaining = AlongPlane(remaining, wall);
        if (glm::dot(remaining, lastWall) < -kGraze) break;  // Wedged in a corner.
        lastWall = wall;
    }
    return clear;
}

void CapsuleWalk::TryStepUp(Vec3 from) {
    const Vec3 blockedAt = _feet;
    _feet = from;
    Advance(kUp * _body.stepHeight);
    MoveSideways();
    const auto landing = Advance(-kUp * (_feet.y - from.y + kStepSlack));

    const bool isStep =
        !landing || (CanStandOn(*landing) && landing->point.y <= from.y + _body.stepHeight + kStepSlack);
    const bool gained = glm::dot(_feet - blockedAt, _sideways) > 0.01f * LengthSquared(_sideways);
    if (!isStep || !gained) _feet = blockedAt;
}

void CapsuleWalk::SnapDown(float distance) {
    const Vec3 before = _feet;
    if (const auto hit = Advance(-kUp * distance); hit && CanStandOn(*hit)) {
        _ground = hit->obstacle->collider;
    } else {
        _feet = before;
    }
}
