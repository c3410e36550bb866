#pragma once

#include <vector>

#include "engine/scene/component.h"

/// The cells of a list on a screen, kept and refilled: Spawn(i), activate and fill for each item, then Hide(count).
template <class T>
struct PoolerObject {
    Template prefabSpawn;  ///< Its root carries a T.
    Ref<SceneObject> placeSpawn;
    std::vector<Ref<T>> pools;

    int Count() const { return static_cast<int>(pools.size()); }
    T* GetItem(int index) const { return index < Count() ? pools.at(index).Get() : nullptr; }

    /// Appends a new cell.
    T& Spawn() { return *pools.emplace_back(Instantiate(prefabSpawn, placeSpawn.Get()).template Require<T>()); }
    /// The cell at that index as it is, or a new one at the end.
    T& Spawn(int current) { return current < Count() ? *pools.at(current) : Spawn(); }
    /// The first cell that is not showing, or a new one.
    T& SpawnRecycle() {
        for (const Ref<T>& cell : pools) {
            if (cell && !cell->Object().IsActiveInHierarchy()) return *cell;
        }
        return Spawn();
    }

    /// Deactivates the cells from that index on.
    void Hide(int current) {
        for (int i = current; i < Count(); ++i) {
            if (T* cell = GetItem(i)) cell->Object().SetActive(false);
        }
    }
};

/// Marks an object as belonging to a pool.
class IsPooler final : public Component {};
