/*
 * Casts a ray down from the object each time it is drawn and hands the view a blob where the ray
 * meets the ground, unless the pass is for shadows only or the eye is too far away.
 */
#include "engine/graphics/effects/blob_shadow.h"

#include "engine/graphics/model/model_renderer.h"
#include "engine/graphics/view/scene_view.h"
#include "engine/physics/physics.h"

namespace {

constexpr float kLift = 0.4f;  ///< The ray starts this far up, since feet may be slightly in the ground.
constexpr float kMaxViewDistance = 70;
constexpr float kSmallestAtHeight = 8;
constexpr float kSmallestShare = 0.65f;

// Judged by the first part's material alone; ground without a model counts as solid.
bool IsSeeThrough(const SceneObject& ground) {
    const auto* renderer = ground.GetInChildren<ModelRenderer>();
    if (!renderer || !renderer->settings.model) return false;
    return renderer->Shown(renderer->settings.model.Parts().front().material).color.a < 1;
}

}  // namespace

void BlobShadow::Draw(SceneView& view) {
    const Vec3 position = Object().DrawPosition();
    if (view.IsShadowsOnly() || glm::distance(position, view.From().Eye()) > kMaxViewDistance) return;
    const auto hit =
        Physics::CastRay(position + kUp * kLift, -kUp, settings.maxDrop + kLift, settings.ground, Triggers::Ignore);
    if (!hit) return;
    // The lift is taken off again to get the true drop. At 4 metres the share is 0.825, and from 8
    // metres on it stays at 0.65, since Lerp clamps.
    const float radius = settings.radius * Lerp(1.0f, kSmallestShare, (hit->distance - kLift) / kSmallestAtHeight);
    if (!view.From().Sees(hit->point, radius)) return;
    view.AddBlob({{hit->point, radius}, {hit->normal, settings.opacity}, IsSeeThrough(hit->collider->Object())});
}
