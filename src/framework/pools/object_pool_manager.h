#pragma once

#include <deque>
#include <map>
#include <vector>

#include "framework/pools/object_pool_data.h"
#include "framework/singletons/persistent_singleton.h"

namespace PimEx {

/// Which holder an idle object waits under.
enum class ObjectPoolType { None, Object, VFX };

/// Sits on the root of every template of the ObjectPoolManager.
class PoolableObject : public Component {
public:
    struct Settings {
        bool isAutoReturnPool = false;
        float timeAutoReturnPool = 0;  ///< Game seconds from each activation.
        ObjectPoolType type = ObjectPoolType::None;
    } settings;

    ObjectPoolType Type() const { return settings.type; }
    /// Empty unless the manager made this object.
    const Template& OriginalPrefab() const { return _originalPrefab; }
    void ReturnPool();

protected:
    void OnEnable() override;
    void OnDisable() override { StopAllRoutines(); }

private:
    friend class ObjectPoolManager;
    Routine ReturnLater();

    Template _originalPrefab;
    bool _idle = false;
};

/// Reuses short-lived objects by template. Idle objects wait under the manager and outlive scene changes with it.
class ObjectPoolManager final : public PersistentSingleton<ObjectPoolManager> {
public:
    struct Settings {
        const ObjectPoolData* objectPoolData = nullptr;  ///< Unset: the resource ObjectPoolData::kResource.
    } settings;

    /// The object comes inactive: place it, then activate it. Without a parent it is top-level in the current scene.
    SceneObject& SpawnObject(const Template& prefab, SceneObject* parent = nullptr);
    /// Null when the key has no template.
    SceneObject* SpawnObject(ObjectPoolKey key, SceneObject* parent = nullptr);

    /// An object that the manager did not make is destroyed.
    void ReturnObject(SceneObject& object);
    void ReturnAllObject();
    void DestroyAllObject();

private:
    void OnCreate() override;
    SceneObject& GetObjectParent(ObjectPoolType type);
    SceneObject& CreateObjectParent(ObjectPoolType type);
    PoolableObject& CreateNewPoolableObject(const Template& prefab, SceneObject* parent);

    std::map<ObjectPoolType, Ref<SceneObject>> _pooledParents;
    std::map<Template, std::deque<Ref<PoolableObject>>> _pooledObjects;
    std::vector<Ref<PoolableObject>> _createdObjects;
};

}  // namespace PimEx
