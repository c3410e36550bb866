#pragma once

#include "engine/graphics/paint/sprite.h"

struct ModelAsset;
struct WingAsset;

/// The shop's large pictures: an item as it is worn, on a podium. Each is made once.
namespace Models {

Sprite SkinOnPodium(const ModelAsset& skin);
Sprite WingsOnPodium(const WingAsset& wings);

}  // namespace Models
