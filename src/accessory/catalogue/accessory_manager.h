#pragma once

#include <memory>
#include <string>

#include "accessory/catalogue/base_data_asset.h"
#include "accessory/catalogue/singleton.h"
#include "accessory/catalogue/sprite_lists.h"

namespace AccessorySystem {

/// The wardrobe's catalogue. At start-up it takes each of its three lists from the server or else from the local
/// data, and afterwards it loads models the same way.
class AccessoryManager final : public Singleton<AccessoryManager> {
public:
    enum class AssetType { CharacterModel, EquipItemPrefab, Unknown };

    struct Settings {
        bool isCheckConfig = false;  ///< Loads nothing while the wardrobe is switched off.
        EquipTypeSpriteList equipTypeAssetList;
        EquipItemRankSpriteList equipItemStateAsset;
        std::shared_ptr<const BaseDataAsset> baseDataAsset;
        Recipe rigRemoteCharacter;  ///< Makes a character of the bare figure that a server delivers.
    } settings;

    const AccessorySystem::EquipItemListAsset& EquipItemListAsset() const { return _equipItems; }
    const AccessorySystem::CharacterListAsset& CharacterListAsset() const { return _characters; }
    const AccessorySystem::AccessoryPackListAsset& AccessoryPackListAsset() const { return _packs; }
    const EquipTypeSpriteList& EquipTypeAssetList() const { return settings.equipTypeAssetList; }
    const EquipItemRankSpriteList& EquipItemStateAsset() const { return settings.equipItemStateAsset; }
    /// Each of the three lists holds a record.
    bool IsLoaded() const;

    // Null when there is none.
    std::shared_ptr<const CharacterDataAsset> GetCharacterById(int id) const;
    std::shared_ptr<const AccessoryPackAsset> GetAccessoryPackById(int idPack) const;
    std::shared_ptr<const CharacterDataAsset> GetRandomLockedCharacter() const;

    /// The model at that address, or else the local one of that id. Keep the handle for as long as the model is used.
    LoadHandle<Template> LoadAssetAsync(const std::string& address, int itemId, AssetType assetType);
    Template LoadAssetFromBaseData(int itemId, AssetType assetType) const;
    LoadHandle<std::string> LoadJsonFromAddressAsync(const std::string& address, const std::string& fileName);
    static bool Is404Error(const LoadError& error);

    // Each fails only for a document that cannot be parsed; one that does not arrive leaves its list as it was.
    LoadHandle<Done> LoadEquipItemsFromJson();
    LoadHandle<Done> LoadCharacterListFromJson();
    LoadHandle<Done> LoadAccessoryListFromJson();

    void UseBaseEquipItems();
    void UseBaseCharacterList();
    void UseBaseAccessoryPackList();
    void LoadBaseData() const;

    // For developers, on F3, F4 and F5.
    void CheckDataLoadStatus() const;
    void ReloadAllDataFromServer() { StartRoutine(Reload()); }
    static void DebugContentRemotePath();

private:
    /// One of the three lists, and how the log speaks of it.
    struct Document;
    static const Document kItems, kCharacters, kPacks;

    void OnCreate() override;
    void OnFirstFrame() override { StartRoutine(StartUp()); }
    void OnFrame() override;

    Routine StartUp();
    Routine LoadIcons();
    Routine LoadList(const Document* document, bool* cameFromServer);
    Routine Reload();
    template <class List>
    LoadHandle<Done> LoadDocument(const Document& document, List& list);
    template <class List>
    void UseBase(const Document& document, List& list, List BaseDataAsset::*baseList);
    Template Rigged(const Template& figure) const;

    AccessorySystem::EquipItemListAsset _equipItems;
    AccessorySystem::CharacterListAsset _characters;
    AccessorySystem::AccessoryPackListAsset _packs;
};

}  // namespace AccessorySystem
