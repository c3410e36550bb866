#pragma once

#include <map>
#include <vector>

#include "engine/scene/template.h"

namespace PimEx {

enum class ObjectPoolKey { None, Bullet, GlassBreak, WoodBreak };

struct ObjectPoolDataSO {
    Template objectPoolPrefab;  ///< Its root carries a PoolableObject.
    ObjectPoolKey key = ObjectPoolKey::None;
};

/// Which template each pool key stands for. Content registers one in Resources under kResource.
class ObjectPoolData {
public:
    static constexpr const char* kResource = "ObjectPoolSO";

    /// Of two entries with one key, the first counts.
    explicit ObjectPoolData(const std::vector<ObjectPoolDataSO>& entries = {});

    /// Warns and gives an empty template for a key without an entry.
    Template GetPrefab(ObjectPoolKey key) const;

private:
    std::map<ObjectPoolKey, Template> _prefabs;
};

}  // namespace PimEx
