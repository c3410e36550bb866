#pragma once

#include <string>
#include <vector>

#include "accessory/item_assets.h"
#include "engine/online/content/content_delivery.h"
#include "engine/scene/template.h"

namespace AccessorySystem {

struct ItemPrefabMapping {
    int itemId = 0;
    Template prefab;
};

struct CharacterPrefabMapping {
    int characterId = 0;
    Template characterModelPrefab;
};

/// The wardrobe that ships with the game. It stands in for whatever the server does not deliver.
struct BaseDataAsset {
    EquipItemListAsset baseEquipItemList;
    CharacterListAsset baseCharacterList;
    AccessoryPackListAsset baseAccessoryPackList;
    SpriteAtlas baseAvatarAtlas;
    std::vector<ItemPrefabMapping> baseEquipItemPrefabs;
    std::vector<CharacterPrefabMapping> baseCharacterModelPrefabs;

    /// Each of the three lists holds a record.
    bool IsValid() const;
    std::string GetInfo() const;
    /// Empty when there is none.
    Template GetEquipItemPrefab(int itemId) const;
    Template GetCharacterModelPrefab(int characterId) const;
    void LoadBaseAvatarAtlas() const;
};

}  // namespace AccessorySystem
