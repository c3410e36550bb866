#pragma once

#include <deque>
#include <map>
#include <string>

#include "framework/singletons/persistent_singleton.h"

namespace QorExtension::Common {

/// Sits on the root of every object of PoolObjects. A derived class sets the two fields in its template.
class RecylableObject : public Component {
public:
    bool isAutoRecyle = false;
    float timeAutoRecyle = 0;  ///< Game seconds from each spawn.

    virtual void OnSpawn();
    /// Goes back to the pool; does nothing unless handed out.
    virtual void Recyle();

    /// True while handed out.
    bool IsAvailable() const { return _isAvailable; }
    void SetIsAvailable(bool available) { _isAvailable = available; }
    const std::string& PoolName() const { return _poolName; }
    void SetPoolName(std::string name) { _poolName = std::move(name); }

private:
    Routine RecycleLater();

    std::string _poolName;
    bool _isAvailable = false;
};

/// Reuses objects by the name of their template, and hands them out active. A template without a RecylableObject is
/// given a plain one; an empty template spawns nothing.
class PoolObjects final : public PimEx::PersistentSingleton<PoolObjects> {
public:
    /// At the parent's origin.
    RecylableObject* SpawnObject(const Template& prefab, SceneObject* parent);
    RecylableObject* SpawnObject(const Template& prefab, Vec3 position, SceneObject* parent = nullptr);
    RecylableObject* SpawnObject(const Template& prefab, Vec3 position, Quat rotation);
    /// Any of the above, for a template whose component is a T.
    template <class T, class... Placement>
    T* SpawnObject(const Template& prefab, Placement... placement) {
        return dynamic_cast<T*>(SpawnObject(prefab, placement...));
    }

    /// Puts the object back for later spawns. One that no pool made is really destroyed.
    void DestroyObject(RecylableObject& object);

    bool HasPrefabInPool(std::string_view name) const { return _prefabPool.contains(name); }
    void AddToPool(const Template& prefab) { _prefabPool.emplace(prefab.Name(), prefab); }
    Template GetPrefab(std::string_view name) const;
    RecylableObject* GetNewObject(const std::string& name);

private:
    std::map<std::string, Template, std::less<>> _prefabPool;
    std::map<std::string, std::deque<Ref<RecylableObject>>> _instantiatedObjects;
};

}  // namespace QorExtension::Common
