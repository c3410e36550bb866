/*
 * Gathers the solid colliders around the character, lets a CapsuleWalk resolve the move among
 * them, and writes the outcome back to the object's position. Whether one move ended on ground is
 * handed to the next, where it allows stepping up and snapping down.
 */
#include "engine/physics/character_controller.h"

#include "engine/physics/capsule_walk.h"
#include "engine/physics/collision_world.h"

namespace {

/// Kept between moves for its memory.
struct ObstacleBuffer {
    std::vector<CapsuleWalk::Obstacle> obstacles;
};

}  // namespace

void CharacterController::OnEnable() {
    SetShape(Shape::Capsule(settings.radius, settings.height, kUp * (settings.height / 2 + kSkin)));
    _isGrounded = false;
    _ground = nullptr;
    _velocity = {};
    Collider::OnEnable();
}

void CharacterController::Move(Vec3 displacement) {
    const float distance = glm::length(displacement);
    // A displacement that is infinite or not a number is dropped whole, before it can reach the
    // position.
    if (!IsActiveAndEnabled() || !std::isfinite(distance)) return;

    const Vec3 start = Object().Position();
    // With the default settings the radius is 0.32, the height 1.64 and the least ground normal
    // cos 50°, about 0.64. Two radii are the least height, or the upper centre would sink below
    // the lower one.
    const CapsuleWalk::Body body{.radius = settings.radius + kSkin,
                                 .height = std::max(settings.height, 2 * settings.radius) + 2 * kSkin,
                                 .stepHeight = settings.stepHeight,
                                 .minGroundNormalY = std::cos(glm::radians(settings.slopeLimit))};
    // Sliding and being pushed out can take it in any direction.
    const float reach = 2 * distance + body.height + std::max(body.stepHeight, CapsuleWalk::kSnapDistance);
    const Bounds surroundings = Bounds{start, start + kUp * body.height}.Grown(reach);

    auto& obstacles = RunState<ObstacleBuffer>().obstacles;
    obstacles.clear();
    for (const auto& [collider, shape] : RunState<CollisionWorld>().Near(surroundings, settings.blockedBy)) {
        if (collider->IsTrigger() || collider->Object().IsWithin(Object())) continue;
        if (collider->IsMover() && dynamic_cast<CharacterController*>(collider)) continue;
        obstacles.push_back({*shape, collider});
        // Shifts the copy, not the world's own shape, so that the feet start at zero.
        obstacles.back().shape.center -= start;
    }

    CapsuleWalk walk(body, obstacles);
    walk.Move(displacement, _isGrounded);
    _ground = walk.Ground();
    _isGrounded = walk.Ground() != nullptr;
    // Feet() is the distance really covered. A step of no time keeps the former velocity instead
    // of dividing by zero.
    if (Time::Delta() > 0) _velocity = walk.Feet() / Time::Delta();
    Object().SetPosition(start + walk.Feet());
}
