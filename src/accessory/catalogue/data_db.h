#pragma once

#include <string>
#include <string_view>

#include "engine/online/content/content_delivery.h"

/// The wardrobe's icons by name. The first atlas to fill it is the only one used in a run.
namespace DataDB {

LoadHandle<Done> LoadAtlas(const std::string& atlasAddress);
void RegisterAtlas(const SpriteAtlas& atlas);

/// The fallback icon for a name that the atlas lacks.
Sprite Get(std::string_view iconName);
Sprite FallbackIcon();

}  // namespace DataDB
