/*
 * Hangs a randomly picked wing on a display model, and can strip the trail objects from a wing.
 */
#include "player/body/wing_displays.h"

#include "data/data_manager.h"
#include "engine/graphics/effects/trail_renderer.h"
#include "player/body/mounts.h"

void RandomWingDisplay::OnFirstFrame() {
    const DataManager* data = DataManager::Current();
    // An empty catalogue would leave Pick without an entry to choose.
    if (!data || !data->Wing() || data->Wing()->Count() == 0) return;
    const Template wing = Random().Pick(data->Wing()->Entries()).model.Load();
    SceneObject* mount = settings.pointWing ? settings.pointWing.Get() : Mounts::FindWingMount(Object());
    if (wing && mount) Mounts::Attach(wing, *mount).SetLocalScale(1);
}

void PlayerWingVisual::RemoveFlyTrailEffect() {
    const auto trails = Object().GetAllInChildren<TrailRenderer>(Inactive::Include);
    for (TrailRenderer* trail : trails) {
        // One trail may sit below another whose object was just destroyed, so each is checked
        // first.
        if (!trail->IsDestroyed()) trail->Object().DestroyNow();
    }
    Log::Info("Removed {} fly trail effects", trails.size());
}
