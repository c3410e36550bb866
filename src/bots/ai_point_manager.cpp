/*
 * Resolves a section's waypoint and spawn parents, gathers the spawn positions once on creation
 * and draws from them at random.
 */
#include "bots/ai_point_manager.h"

void AIPointManager::OnCreate() {
    if (!settings.aiPointMoveParent) settings.aiPointMoveParent = Object().Find(kMoveChild);
    if (!settings.aiPointSpawnParent) settings.aiPointSpawnParent = Object().Find(kSpawnChild);
    if (!settings.aiPointSpawnParent) return;
    for (SceneObject* spawn : settings.aiPointSpawnParent->Children()) _listPointSpawns.emplace_back(spawn);
}

// Unlike OnCreate, this replaces parents that are already set. It does not gather the spawn
// positions.
void AIPointManager::Set() { settings = {Object().Find(kMoveChild), Object().Find(kSpawnChild)}; }

SceneObject& AIPointManager::PointSpawn() const {
    if (!_listPointSpawns.empty()) return *Random().Pick(_listPointSpawns);
    // The last resort is the manager's own object, so there is always something to refer to.
    return settings.aiPointSpawnParent ? *settings.aiPointSpawnParent : Object();
}

AiPoint* AIPointManager::PointMove() const { return CheckPoint() ? CheckPoint()->GetNextPoint() : nullptr; }

AiPoint* AIPointManager::CheckPoint() const {
    return settings.aiPointMoveParent ? settings.aiPointMoveParent->Get<AiPoint>() : nullptr;
}
