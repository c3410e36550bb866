#include "accessory/passing_effect.h"

#include "engine/graphics/effects/particle_effect.h"

namespace {

/// Owns the delayed call, which must not depend on whoever started the effect.
class EffectTimer final : public Component {};

}  // namespace

void AccessorySystem::PlayPassingEffect(const Template& effect, const SceneObject& at, float fallbackSeconds) {
    if (!effect) return;
    SceneObject& object = Instantiate(effect, at.Position(), at.Rotation());
    object.SetLayerWithChildren(at.Layer());
    const auto* particles = object.GetInChildren<ParticleEffect>();
    const float seconds = particles ? particles->Duration() + particles->MaxLifetime() : fallbackSeconds;
    object.Add<EffectTimer>().CallLater(seconds, [&object] { object.Destroy(); });
}
