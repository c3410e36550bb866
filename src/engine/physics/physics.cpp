/*
 * Answers casts and overlap tests in two stages: the collision world names the colliders whose
 * boxes may reach into the area, older ones first, and their exact shapes then decide. A ray is a
 * sphere of radius zero.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collision_world.h"
#include "engine/physics/sweep.h"

namespace Physics {
namespace {

/// Keeps the arithmetic of an endless ray finite.
constexpr float kLongestCast = 10000;

bool Passes(const Collider& collider, Triggers triggers) {
    return triggers == Triggers::Include || !collider.IsTrigger();
}

}  // namespace

std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers, Triggers triggers) {
    return CastSphere(origin, 0, direction, maxDistance, layers, triggers);
}

std::optional<RayHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask layers,
                                 Triggers triggers) {
    direction = Normalized(direction);
    float reach = glm::clamp(maxDistance, 0.0f, kLongestCast);
    const Vec3 end = origin + direction * reach;
    const Bounds swept = Bounds{glm::min(origin, end), glm::max(origin, end)}.Grown(radius);

    std::optional<RayHit> nearest;
    for (const auto& [collider, shape] : RunState<CollisionWorld>().Near(swept, layers)) {
        if (!Passes(*collider, triggers)) continue;
        // Measured from the origin, which keeps the precision far out on a course.
        PlacedShape obstacle = *shape;
        obstacle.center -= origin;
        // A shape that the sphere overlaps at the start is passed over, so a cast from inside a
        // collider can leave it.
        if (obstacle.Nearest(Vec3(0)).distance < radius) continue;
        if (const auto hit = SweepCapsule(obstacle, {}, {}, radius, direction * reach, 0)) {
            // The fraction is of the current reach, so each hit shortens the sweep for the
            // candidates after it: 10 with a hit at 0.4 leaves 4, and a further hit at 0.5 leaves
            // 2. The last hit kept is therefore the nearest.
            reach *= hit->fraction;
            nearest = RayHit{collider, origin + hit->point, hit->normal, reach};
        }
    }
    return nearest;
}

bool CheckSphere(Vec3 center, float radius, LayerMask layers, Triggers triggers) {
    // One slot is enough to tell whether anything is there, and the search stops once it is
    // filled.
    Collider* first[1];
    return !OverlapSphere(center, radius, first, layers, triggers).empty();
}

std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer, LayerMask layers,
                                   Triggers triggers) {
    std::size_t count = 0;
    for (const auto& [collider, shape] : RunState<CollisionWorld>().Near({center - radius, center + radius}, layers)) {
        // A full buffer keeps the oldest matches and drops the rest; an empty one gives an empty
        // result.
        if (count == buffer.size()) break;
        if (Passes(*collider, triggers) && shape->Nearest(center).distance <= radius) buffer[count++] = collider;
    }
    return buffer.first(count);
}

}  // namespace Physics
