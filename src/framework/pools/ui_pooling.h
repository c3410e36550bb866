/*
 * Hands out copies of a template and takes them back for reuse. Get prefers a copy waiting in
 * _pool and instantiates another only when none is available, then switches it on. ReturnToPool
 * switches the copy off and queues it at the back. Copies in use are not tracked here, so one
 * comes back only if its user returns it.
 */
#pragma once

#include <type_traits>

#include "engine/scene/component.h"
#include "framework/pools/idle_queue.h"

/// An unbounded queue of copies of one template. T is SceneObject, or a component on the template's root.
template <class T>
class UIPooling {
public:
    UIPooling() = default;
    UIPooling(Template prefab, Ref<SceneObject> parent) : _prefab(std::move(prefab)), _parent(std::move(parent)) {}

    /// An active copy.
    T& Get() {
        T* instance = TakeOldest(_pool);
        if (!instance) instance = &Create();
        SetActive(instance, true);
        return *instance;
    }

    // Return a copy once per Get; queued twice, it could be handed to two users.
    void ReturnToPool(T& instance) {
        SetActive(instance, false);
        _pool.emplace_back(instance);
    }

    static void SetActive(const Ref<T>& instance, bool active) {
        if (SceneObject* object = GetGameObject(instance)) object->SetActive(active);
    }

    static SceneObject* GetGameObject(const Ref<T>& instance) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return instance.Get();
        } else {
            return instance ? &instance->Object() : nullptr;
        }
    }

private:
    T& Create() {
        SceneObject& object = Instantiate(_prefab, _parent.Get());
        if constexpr (std::is_same_v<T, SceneObject>) {
            return object;
        } else {
            return object.Require<T>();
        }
    }

    Template _prefab;
    Ref<SceneObject> _parent;
    std::deque<Ref<T>> _pool;
};
