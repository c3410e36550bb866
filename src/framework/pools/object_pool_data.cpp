/*
 * Turns a list of entries into a lookup from key to template, where a repeated or missing key only
 * logs a warning.
 */
#include "framework/pools/object_pool_data.h"

#include <array>

#include "engine/core/log.h"

namespace PimEx {
namespace {

const char* NameOf(ObjectPoolKey key) {
    // Indexed by the enum's value, so the names must keep the order of ObjectPoolKey.
    constexpr std::array kNames{"None", "Bullet", "GlassBreak", "WoodBreak"};
    return kNames.at(static_cast<std::size_t>(key));
}

}  // namespace

ObjectPoolData::ObjectPoolData(const std::vector<ObjectPoolDataSO>& entries) {
    for (const ObjectPoolDataSO& entry : entries) {
        // emplace leaves an existing key alone, so the first entry stays.
        if (!_prefabs.emplace(entry.key, entry.objectPoolPrefab).second) {
            Log::Warning("Duplicate key found in ObjectPoolData: {}", NameOf(entry.key));
        }
    }
}

Template ObjectPoolData::GetPrefab(ObjectPoolKey key) const {
    const auto found = _prefabs.find(key);
    if (found != _prefabs.end()) return found->second;
    Log::Warning("Key not found in ObjectPoolData: {}", NameOf(key));
    return {};
}

}  // namespace PimEx
