/*
 * Keeps a queue of idle objects for each template and makes a copy when the queue has none left.
 * Each object remembers its template, which finds the queue again on return, and a flag that says
 * whether it is waiting there. Activation by the caller starts the timed return, if one is set.
 * Returned objects move under a holder for their type, a child of the manager.
 */
#include "framework/pools/object_pool_manager.h"

#include <array>

#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "framework/helpers/colorize.h"
#include "framework/pools/idle_queue.h"

namespace PimEx {

void PoolableObject::ReturnPool() {
    ObjectPoolManager::Instance().ReturnObject(Object());
    // A derived class may override OnDisable, so the routines are stopped here too.
    StopAllRoutines();
}

void PoolableObject::OnEnable() {
    if (settings.isAutoReturnPool) StartRoutine(ReturnLater());
}

Routine PoolableObject::ReturnLater() {
    co_await Seconds{settings.timeAutoReturnPool};
    ReturnPool();
}

void ObjectPoolManager::OnCreate() {
    PersistentSingleton::OnCreate();
    if (!settings.objectPoolData) settings.objectPoolData = Resources::Find<ObjectPoolData>(ObjectPoolData::kResource);
}

SceneObject& ObjectPoolManager::SpawnObject(const Template& prefab, SceneObject* parent) {
    PoolableObject* reused = TakeOldest(_pooledObjects[prefab]);
    if (!reused) return CreateNewPoolableObject(prefab, parent).Object();
    // If this stayed set, ReturnObject would take the object for one already queued and ignore it.
    reused->_idle = false;
    // Without a parent it joins the current scene, as a new copy would, rather than staying among the pool's objects
    // that outlive scene changes.
    reused->Object().SetParent(parent ? parent : &Scenes::Current().Root(), Keep::LocalPose);
    return reused->Object();
}

SceneObject* ObjectPoolManager::SpawnObject(ObjectPoolKey key, SceneObject* parent) {
    // Without data an empty ObjectPoolData answers, so the key still gets its warning and an empty
    // template.
    const Template prefab =
        settings.objectPoolData ? settings.objectPoolData->GetPrefab(key) : ObjectPoolData().GetPrefab(key);
    return prefab ? &SpawnObject(prefab, parent) : nullptr;
}

PoolableObject& ObjectPoolManager::CreateNewPoolableObject(const Template& prefab, SceneObject* parent) {
    // Switched off so that a new copy is handed out inactive, just as a reused one is.
    auto& created =
        Instantiate(prefab, parent, [](SceneObject& object) { object.SetActive(false); }).Require<PoolableObject>();
    created._originalPrefab = prefab;
    // Drops references to destroyed objects, which would otherwise pile up in the list.
    std::erase_if(_createdObjects, [](const auto& object) { return !object; });
    _createdObjects.emplace_back(created);
    return created;
}

void ObjectPoolManager::ReturnObject(SceneObject& object) {
    auto* poolable = object.Get<PoolableObject>();
    if (!poolable || !poolable->_originalPrefab) {
        Log::Info("{}", (object.Name() + " is not PoolableObject") % Colorize::kYellow);
        object.Destroy();
        return;
    }
    // Sets the flag and stops if it was set before. Queued twice, one object would be handed to
    // two callers.
    if (std::exchange(poolable->_idle, true)) return;
    object.SetParent(&GetObjectParent(poolable->Type()));
    object.SetActive(false);
    _pooledObjects[poolable->_originalPrefab].emplace_back(poolable);
}

void ObjectPoolManager::ReturnAllObject() {
    // A copy, because an object may spawn another as it is switched off.
    const auto created = _createdObjects;
    for (const auto& object : created) {
        // Checked at each step, since an earlier return may have destroyed or returned this one.
        // Objects spawned during the loop are not in the copy and stay out.
        if (object && !object->_idle) object->ReturnPool();
    }
}

// Returns everything first, so that objects in use are in the queues too when these are emptied.
void ObjectPoolManager::DestroyAllObject() {
    ReturnAllObject();
    for (auto& [prefab, idle] : _pooledObjects) {
        while (PoolableObject* object = TakeOldest(idle)) object->Object().Destroy();
    }
    _pooledObjects.clear();
}

SceneObject& ObjectPoolManager::GetObjectParent(ObjectPoolType type) {
    // For a new type this adds an empty reference, so a holder never made and one since destroyed
    // are both created below.
    const Ref<SceneObject>& holder = _pooledParents[type];
    return holder ? *holder : CreateObjectParent(type);
}

SceneObject& ObjectPoolManager::CreateObjectParent(ObjectPoolType type) {
    constexpr std::array kNames{"None", "Object", "VFX"};
    return *(_pooledParents[type] = Object().AddChild(kNames.at(static_cast<std::size_t>(type))));
}

}  // namespace PimEx
