/*
 * Groups and billboards sign up with the manager, which goes over both lists once a frame: groups
 * are measured against the player, billboards turned with the main camera. Without a player
 * neither is updated.
 */
#include "course/visibility/camera_vitual_manager.h"

#include "engine/graphics/camera.h"
#include "framework/helpers/helper.h"
#include "framework/pools/list_pool.h"
#include "player/player_controller.h"

namespace {

/// Goes over a copy, since showing a group registers what is in it, and drops the entries that are gone.
template <class T, class Visit>
void ForEachLiving(std::vector<Ref<T>>& list, Visit visit) {
    // The visit may add to `list` and move its storage, which would break a loop over it. What is
    // added meanwhile waits for the next pass.
    std::vector<Ref<T>> copy = ListPool<Ref<T>>::Get();
    copy.assign(list.begin(), list.end());
    for (const Ref<T>& entry : copy) {
        if (entry) visit(*entry);
    }
    ListPool<Ref<T>>::Release(std::move(copy));
    std::erase_if(list, [](const Ref<T>& entry) { return !entry; });
}

}  // namespace

// No group signs off by itself; ForEachLiving drops it once its Ref is empty.
void CameraDistanceShow::OnFirstFrame() { CameraVitualManager::Instance().Register(*this); }

void CameraDistanceShow::UpdateDistanceShow(const SceneObject& player) {
    const float distance = glm::distance(Object().Position(), player.Position());
    // Both ends count as inside: a band of 5 to 30 shows at exactly 5 and at exactly 30.
    SetShown(distance >= settings.minDistance && distance <= settings.distance);
}

void CameraDistanceShow::SetShown(bool shown) {
    for (const Ref<SceneObject>& object : settings.listShowObjects) PimEx::Helper::SetAcive(object, shown);
}

void CameraLookForward::OnEnable() { CameraVitualManager::Instance().Register(*this); }

void CameraLookForward::OnDisable() {
    if (CameraVitualManager* manager = CameraVitualManager::Current()) manager->UnRegister(*this);
}

void CameraVitualManager::UpdateAll() {
    // Searches again once the player found earlier is gone.
    if (!_player) _player = Scenes::FindFirst<Test::PlayerController>();
    if (!_player) return;
    ForEachLiving(_distanceShows, [&](CameraDistanceShow& group) { group.UpdateDistanceShow(_player->Object()); });
    if (const Camera* camera = Camera::Main()) {
        ForEachLiving(_lookForwards, [&](CameraLookForward& billboard) { billboard.LookForward(camera->Object()); });
    }
}
