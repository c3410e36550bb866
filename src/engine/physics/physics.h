#pragma once

#include <optional>
#include <span>

#include "engine/physics/collider.h"

enum class Triggers { Include, Ignore };

struct RayHit {
    Collider* collider = nullptr;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions about the enabled colliders, as they stand at this moment. None of them allocates.
namespace Physics {

/// The nearest hit. A collider that the ray, or the sphere, starts inside is not hit.
std::optional<RayHit> CastRay(Vec3 origin, Vec3 direction, float maxDistance, LayerMask layers = kAllLayers,
                              Triggers triggers = Triggers::Include);
std::optional<RayHit> CastSphere(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                 LayerMask layers = kAllLayers, Triggers triggers = Triggers::Include);

/// Whether anything touches the sphere.
bool CheckSphere(Vec3 center, float radius, LayerMask layers = kAllLayers, Triggers triggers = Triggers::Include);

/// Fills `buffer` with what touches the sphere, as far as there is room, and returns the part that it filled.
std::span<Collider*> OverlapSphere(Vec3 center, float radius, std::span<Collider*> buffer,
                                   LayerMask layers = kAllLayers, Triggers triggers = Triggers::Include);

}  // namespace Physics
