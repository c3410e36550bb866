/*
 * Keeps a queue of idle objects for each template name, so templates that share a name share a
 * queue, and new copies come from the first one registered. The spawning overloads lead to
 * GetNewObject, which reuses or creates, activates and calls OnSpawn; only then are parent and
 * pose set. Recyle leads back through DestroyObject, which parks the object inactive under the
 * pool.
 */
#include "framework/pools/pool_objects.h"

#include <algorithm>

#include "framework/pools/idle_queue.h"

namespace QorExtension::Common {

void RecylableObject::OnSpawn() {
    _isAvailable = true;
    if (isAutoRecyle) StartRoutine(RecycleLater());
}

void RecylableObject::Recyle() {
    // The flag is cleared before the call, so a repeated Recyle finds it false and does nothing.
    if (std::exchange(_isAvailable, false)) PoolObjects::Instance().DestroyObject(*this);
}

Routine RecylableObject::RecycleLater() {
    co_await Seconds{timeAutoRecyle};
    Recyle();
}

RecylableObject* PoolObjects::SpawnObject(const Template& prefab, SceneObject* parent) {
    RecylableObject* spawned = SpawnObject(prefab, Vec3{}, parent);
    // The inner call put it at the world's origin; this moves it to the parent's.
    if (spawned) spawned->Object().SetLocalPosition({});
    return spawned;
}

RecylableObject* PoolObjects::SpawnObject(const Template& prefab, Vec3 position, SceneObject* parent) {
    if (!prefab) return nullptr;
    // GetNewObject is given just the name, so the template must be registered first.
    if (!HasPrefabInPool(prefab.Name())) AddToPool(prefab);
    RecylableObject* spawned = GetNewObject(prefab.Name());
    if (!spawned) return nullptr;
    if (parent) spawned->Object().SetParent(parent);
    // Placed after the parent is set, so that the change of parent cannot shift it.
    spawned->Object().SetActive(true).SetPosition(position);
    return spawned;
}

RecylableObject* PoolObjects::SpawnObject(const Template& prefab, Vec3 position, Quat rotation) {
    RecylableObject* spawned = SpawnObject(prefab, position);
    if (spawned) spawned->Object().SetRotation(rotation);
    return spawned;
}

void PoolObjects::DestroyObject(RecylableObject& object) {
    if (object.PoolName().empty()) return object.Object().Destroy();
    auto& idle = _instantiatedObjects[object.PoolName()];
    // Callers can come here without Recyle and its flag, so the queue itself is searched to keep
    // an object from entering twice.
    if (std::find(idle.begin(), idle.end(), &object) != idle.end()) return;
    idle.emplace_back(object);
    object.Object().SetActive(false).SetParent(&Object());
}

Template PoolObjects::GetPrefab(std::string_view name) const {
    const auto found = _prefabPool.find(name);
    return found == _prefabPool.end() ? Template() : found->second;
}

RecylableObject* PoolObjects::GetNewObject(const std::string& name) {
    RecylableObject* object = TakeOldest(_instantiatedObjects[name]);
    if (!object) {
        const Template prefab = GetPrefab(name);
        if (!prefab) return nullptr;
        object = &Instantiate(prefab).GetOrAdd<RecylableObject>();
        // The name leads the object back to this queue; without it DestroyObject would destroy the
        // object.
        object->SetPoolName(name);
    }
    object->Object().SetActive(true);
    // An override runs before SpawnObject sets parent and position, so it cannot rely on either
    // yet.
    object->OnSpawn();
    return object;
}

}  // namespace QorExtension::Common
