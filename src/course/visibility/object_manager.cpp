/*
 * Keeps a dense list of targets and a map from each target's address to its place in that list,
 * which have to change together. Targets that sign up before a manager exists wait in a queue for
 * the run, which the manager takes over on its first frame. Each frame then spends the activation
 * share on waiting objects first, and afterwards tells every living target its squared distance
 * and whether it is on screen.
 */
#include "course/visibility/object_manager.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "framework/singletons/instance_slot.h"

namespace {

struct PendingRegistrations : std::vector<Ref<IDistanceBasedVisibility>> {};

}  // namespace

ObjectManager* ObjectManager::Instance() { return InstanceSlot<ObjectManager>().Get(); }

void ObjectManager::RegisterOrQueue(IDistanceBasedVisibility& target) {
    if (ObjectManager* manager = Instance()) return manager->Register(target);
    auto& pending = RunState<PendingRegistrations>();
    if (std::find(pending.begin(), pending.end(), &target) == pending.end()) pending.emplace_back(target);
}

void ObjectManager::UnregisterOrQueue(const IDistanceBasedVisibility& target) {
    // Also drops waiting entries that are gone. Without this, a target disabled before the
    // manager's first frame would still be registered by it.
    std::erase_if(RunState<PendingRegistrations>(),
                  [&](const auto& waiting) { return !waiting || waiting == &target; });
    if (ObjectManager* manager = Instance()) manager->RemoveTarget(target);
}

void ObjectManager::OnCreate() {
    if (const ObjectManager* first = Instance()) {
        Log::Warning("Multiple ObjectManager in scene — keeping {}, ignoring {}.", first->Object().Name(),
                     Object().Name());
    } else {
        InstanceSlot<ObjectManager>() = this;
    }
}

void ObjectManager::OnFirstFrame() {
    _cam = Camera::Main();
    RefreshConfig();
    if (!_cam) {
        Log::Error("No main camera found. Please ensure there is a camera tagged as 'MainCamera' in the scene.");
        return;
    }
    // Only the manager in the slot may take the queue, since UnregisterOrQueue looks for targets
    // nowhere else.
    if (Instance() != this) return;
    for (const auto& target : std::exchange(RunState<PendingRegistrations>(), {})) {
        if (target) Register(*target);
    }
}

void ObjectManager::RefreshConfig() {
    _config = settings.distances;
    // With the default settings the longest distance is 30, so the limit is kept as 900.
    const float reach = settings.frustumPrecheckMaxDistance > 0
                            ? settings.frustumPrecheckMaxDistance
                            : std::max({_config.maxVisibleDistance, _config.animatorCullDistance,
                                        _config.particleStopDistance, _config.stmCullDistance});
    _frustumPrecheckDistanceSqr = reach * reach;
}

void ObjectManager::Register(IDistanceBasedVisibility& target) {
    // A target already in the map is left as it is, so registering twice does no harm. The index
    // is the list's size before the push below.
    if (target.IsDestroyed() || !_targetIndices.emplace(&target, _targets.size()).second) return;
    _targets.push_back({target, &target});
    if (!_cam) _cam = Camera::Main();
}

void ObjectManager::RemoveTarget(const IDistanceBasedVisibility& target) {
    const auto found = _targetIndices.find(&target);
    if (found != _targetIndices.end()) RemoveTargetAt(found->second);
}

void ObjectManager::RemoveTargetAt(std::size_t index) {
    if (index >= _targets.size()) return;
    // Fills the gap with the last target instead of shifting the rest: removing A from A, B, C
    // leaves C, B, with C now at 0. For the last index both keys are the same, so the map entry
    // has to be written before it is erased.
    std::swap(_targets[index], _targets.back());
    _targetIndices[_targets[index].key] = index;
    _targetIndices.erase(_targets.back().key);
    _targets.pop_back();
}

void ObjectManager::OnFrame() {
    if (!_cam) return;
    _objectActivationsUsedThisFrame = 0;
    ProcessPendingActivations();
    const Vec3 eye = _cam->Object().Position();
    // Backwards, so that a removal only moves a target that has had its turn.
    for (std::size_t i = _targets.size(); i-- > 0;) {
        // An update may remove several targets and leave `i` past the end. That counts as no
        // target, and RemoveTargetAt ignores such an index.
        IDistanceBasedVisibility* target = i < _targets.size() ? _targets[i].component.Get() : nullptr;
        if (!target) {
            RemoveTargetAt(i);
            continue;
        }
        const Vec3 position = target->Position();
        const float distanceSqr = LengthSquared(position - eye);
        target->OnVisibilityUpdate(distanceSqr, GetInViewport(position, distanceSqr), _config);
    }
}

bool ObjectManager::GetInViewport(Vec3 pos, float distanceSqr) const {
    // Only whether this setting is above 0 matters here; the distance limit is the precheck's.
    if (settings.viewportCheckDistance <= 0) return true;
    if (distanceSqr > _frustumPrecheckDistanceSqr || !_cam) return false;
    const Vec3 seen = _cam->WorldToViewport(pos);
    // The screen spans 0 to 1 both ways, edges excluded. A point behind the camera can fall in
    // that span too, hence the test of z.
    return seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1 && seen.z > 0;
}

bool ObjectManager::MayActivate() const {
    return settings.maxObjectSetActivePerFrame <= 0 ||
           _objectActivationsUsedThisFrame < settings.maxObjectSetActivePerFrame;
}

bool ObjectManager::TryActivateObjectVisibilityTarget(const Ref<SceneObject>& go) {
    // A missing object also gives true, as there is nothing to wait for.
    if (!go || go->IsActive()) return true;
    if (MayActivate()) {
        ++_objectActivationsUsedThisFrame;
        go->SetActive(true);
        return true;
    }
    auto& queue = _pendingObjectActivations;
    if (std::find(queue.begin(), queue.end(), go) == queue.end()) queue.push_back(go);
    return false;
}

void ObjectManager::ProcessPendingActivations() {
    // With a cap of 12 and 15 inactive objects waiting, 12 go on now and 3 next frame. Entries
    // that are gone or already on use up none of the share.
    while (!_pendingObjectActivations.empty() && MayActivate()) {
        const Ref<SceneObject> next = std::move(_pendingObjectActivations.front());
        _pendingObjectActivations.pop_front();
        TryActivateObjectVisibilityTarget(next);
    }
}
