/*
 * Switches a body's jetpack and shield effects on and off, and keeps at most one spawned wing on
 * its mount. LoadEquip takes the flight and the shield from the PlayerController above the body,
 * so the body must already hang under its player when it is called.
 */
#include "player/body/model_manager.h"

#include "engine/graphics/effects/particle_effect.h"
#include "player/body/mounts.h"
#include "player/player_controller.h"

namespace Test {

namespace {

void Show(const Ref<ParticleEffect>& effect, bool show) {
    if (effect) show ? effect->Play() : effect->Stop();
}

}  // namespace

void ModelManager::ShowJetpack(bool show) {
    if (settings.jetpack) settings.jetpack->SetActive(show);
}

void ModelManager::ShowShield(bool show) { Show(settings.shield, show); }
void ModelManager::ShowShieldHit(bool show) { Show(settings.shieldHit, show); }

void ModelManager::HideAll() {
    ShowJetpack(false);
    ShowShield(false);
    ShowShieldHit(false);
}

void ModelManager::LoadEquip() {
    const auto* player = Object().GetInParents<PlayerController>();
    // A body without a player keeps its jetpack and shield as they are.
    if (!player) return;
    // By the flight rather than the animation, which reads Dead while the player lies dead in the air.
    ShowJetpack(player->IsIn<OnJetPackState>());
    ShowShield(player->IsShield());
}

SceneObject* ModelManager::PointWing() {
    // The mount is searched for once and kept, while a failed search is repeated on the next call.
    if (!settings.pointWing) settings.pointWing = Mounts::FindWingMount(Object());
    return settings.pointWing.Get();
}

SceneObject* ModelManager::SpawnWingAtPointWing(const Template& wing) {
    // The old wing goes first, so a null template or a missing mount leaves the body without one.
    ClearSpawnedWing();
    if (!wing) return nullptr;
    SceneObject* mount = PointWing();
    if (!mount) {
        Log::Warning("[ModelManager] PointWing chưa gán trên '{}'.", Object().Name());
        return nullptr;
    }
    // Attach leaves the template's scale, which is overridden here: a wing's size comes from its
    // mount alone.
    _spawnedWingInstance = Mounts::Attach(wing, *mount).SetLocalScale(1);
    return _spawnedWingInstance.Get();
}

void ModelManager::ClearSpawnedWing() { Mounts::Remove(_spawnedWingInstance); }

SceneObject* ModelManager::FindDeepChildByName(const SceneObject& parent, std::string_view name) {
    return parent.FindDescendant(name);
}

}  // namespace Test
