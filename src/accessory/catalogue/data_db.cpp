/*
 * Keeps a map from icon name to sprite for the run, filled from one atlas that is either fetched
 * by address or handed in directly. Both ways end in RegisterAtlas, which writes only into an
 * empty map, and Get reads from that same map.
 */
#include "accessory/catalogue/data_db.h"

#include <map>

#include "engine/scene/resources.h"

namespace {

struct IconCache : Referable {
    std::map<std::string, Sprite, std::less<>> icons;
};

std::string WithoutCloneMarks(std::string name) {
    constexpr std::string_view kMark = "(Clone)";
    // The search resumes where the mark was cut out, so repeated marks all go: "hat(Clone)(Clone)"
    // becomes "hat".
    for (auto at = name.find(kMark); at != std::string::npos; at = name.find(kMark, at)) name.erase(at, kMark.size());
    return name;
}

}  // namespace

LoadHandle<Done> DataDB::LoadAtlas(const std::string& atlasAddress) {
    auto load = LoadHandle<Done>::Pending();
    const auto promise = load.GetPromise();
    IconCache& cache = RunState<IconCache>();
    // This sees only a filled cache, so two early calls each start a load; the later to finish
    // keeps the first one's icons and still succeeds.
    if (!cache.icons.empty()) {
        promise.Succeed({});
        return load;
    }
    const LoadHandle<SpriteAtlas> atlas = ContentDelivery::LoadAtlas(atlasAddress);
    promise.DependOn(atlas);
    atlas.WhenDone(cache, [promise](const LoadHandle<SpriteAtlas>& loaded) {
        if (!loaded.Value()) return promise.Fail(loaded.Error());
        RegisterAtlas(*loaded.Value());
        promise.Succeed({});
    });
    return load;
}

void DataDB::RegisterAtlas(const SpriteAtlas& atlas) {
    auto& icons = RunState<IconCache>().icons;
    if (!icons.empty()) return;
    // Names that differ only in clone marks share a key, and the last of them in the atlas wins.
    for (const auto& [name, sprite] : atlas) icons[WithoutCloneMarks(name)] = sprite;
}

Sprite DataDB::Get(std::string_view iconName) {
    const auto& icons = RunState<IconCache>().icons;
    const auto found = icons.find(iconName);
    return found == icons.end() ? FallbackIcon() : found->second;
}

Sprite DataDB::FallbackIcon() { return Resources::Load<Sprite>("icon_default"); }
