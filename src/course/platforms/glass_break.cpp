/*
 * Tells the player whether this surface gives way and, if it does, swaps it for pooled shards a
 * moment later.
 */
#include "course/platforms/glass_break.h"

#include "framework/pools/object_pool_manager.h"
#include "player/player_controller.h"

namespace {
constexpr float kSecondsToShatter = 0.1f;
}

void GlassBreak::Break() {
    Test::PlayerController::Instance().SetJumpBreak(settings.canBreak);
    if (settings.canBreak) CallLater(kSecondsToShatter, [this] { Shatter(); });
}

void GlassBreak::Shatter() {
    // Repeated touches within the delay each schedule a shatter. The first one deactivates the
    // object, so a later one ends here and spawns no second set of shards.
    if (!Object().IsActive()) return;
    const auto key =
        settings.typeBreak == TypeBreak::Glass ? PimEx::ObjectPoolKey::GlassBreak : PimEx::ObjectPoolKey::WoodBreak;
    if (SceneObject* shards = PimEx::ObjectPoolManager::Instance().SpawnObject(key)) {
        shards->SetPosition(settings.posSpawn ? settings.posSpawn->Position() : Object().Position()).SetActive(true);
    }
    Object().SetActive(false);
}
