/*
 * Turns scenes into their saved names and back by using each value as an index into the name
 * table, so both must keep the same order.
 */
#include "data/scene_type.h"

#include <algorithm>

std::string ToString(SceneType type) {
    // A negative value becomes a huge index, so one comparison covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kSceneTypeNames.size() ? std::string(kSceneTypeNames[index])
                                          : std::to_string(static_cast<int>(type));
}

std::optional<SceneType> ParseSceneType(std::string_view name) {
    const auto found = std::find(kSceneTypeNames.begin(), kSceneTypeNames.end(), name);
    if (found == kSceneTypeNames.end()) return std::nullopt;
    return static_cast<SceneType>(found - kSceneTypeNames.begin());
}
