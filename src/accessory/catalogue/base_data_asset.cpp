/*
 * Answers questions about the built-in records, prefabs and icon atlas held in one asset. The
 * prefab lookups scan their mappings in order and return a template by value. Apart from logging,
 * the one outward effect is handing the atlas to DataDB.
 */
#include "accessory/catalogue/base_data_asset.h"

#include "accessory/catalogue/data_db.h"
#include "engine/core/log.h"

namespace AccessorySystem {

bool BaseDataAsset::IsValid() const {
    return !baseEquipItemList.items.empty() && !baseCharacterList.characters.empty() &&
           !baseAccessoryPackList.packs.empty();
}

std::string BaseDataAsset::GetInfo() const {
    return fmt::format(
        "BaseData - EquipItems: {}, Characters: {}, Packs: {}, Atlas: {}, EquipPrefabs: {}, CharacterPrefabs: {}",
        baseEquipItemList.items.size(), baseCharacterList.characters.size(), baseAccessoryPackList.packs.size(),
        baseAvatarAtlas.empty() ? "No" : "Yes", baseEquipItemPrefabs.size(), baseCharacterModelPrefabs.size());
}

Template BaseDataAsset::GetEquipItemPrefab(int itemId) const {
    for (const ItemPrefabMapping& mapping : baseEquipItemPrefabs) {
        // A mapping whose prefab is unset is passed over, so a later one with the same id can
        // still answer: of {7, empty} and {7, hat}, id 7 gives hat.
        if (mapping.itemId == itemId && mapping.prefab) return mapping.prefab;
    }
    return {};
}

Template BaseDataAsset::GetCharacterModelPrefab(int characterId) const {
    for (const CharacterPrefabMapping& mapping : baseCharacterModelPrefabs) {
        if (mapping.characterId == characterId && mapping.characterModelPrefab) return mapping.characterModelPrefab;
    }
    return {};
}

void BaseDataAsset::LoadBaseAvatarAtlas() const {
    if (baseAvatarAtlas.empty()) {
        Log::Warning("[BaseDataAsset] Base avatar atlas is not assigned!");
        return;
    }
    // RegisterAtlas leaves icons that are already there alone, so this fills DataDB only while it
    // is still empty.
    DataDB::RegisterAtlas(baseAvatarAtlas);
    Log::Info("[BaseDataAsset] Base avatar atlas loaded into DataDB");
}

}  // namespace AccessorySystem
