#include "engine/physics/kinematic_body.h"

#include "engine/physics/collision_world.h"

void KinematicBody::OnCreate() {
    // Colliders that wake later find the body by themselves.
    for (Collider* collider : Object().GetAllInChildren<Collider>()) RunState<CollisionWorld>().Reclassify(*collider);
}
