// Looking records up, loading their models, and the developer's reports. accessory_manager_documents.cpp fills the
// lists.

#include "accessory/catalogue/accessory_manager.h"

#include "engine/input/input.h"

namespace AccessorySystem {

namespace {

// Indexed by the enumerator's value, so the names must stay in the order of AssetType.
const char* NameOf(AccessoryManager::AssetType type) {
    constexpr const char* kNames[] = {"CharacterModel", "EquipItemPrefab", "Unknown"};
    return kNames[static_cast<int>(type)];
}

/// True when the list holds something.
bool ReportCount(const char* label, std::size_t count, const char* noun) {
    if (count == 0) {
        Log::Warning("✗ {}: NOT LOADED or NULL", label);
    } else {
        Log::Info("✓ {}: {} {} loaded", label, count, noun);
    }
    return count > 0;
}

}  // namespace

void AccessoryManager::OnCreate() {
    Singleton::OnCreate();
    // Only the object that TryGetInstance() returns is kept across scenes; a duplicate does not
    // get this call.
    if (TryGetInstance() == this) Object().KeepAcrossScenes();
}

void AccessoryManager::OnFrame() {
    if (Input::WasKeyPressed("F3")) CheckDataLoadStatus();
    // Only starts the routine and returns; the lists change in later frames, as each document
    // arrives.
    if (Input::WasKeyPressed("F4")) ReloadAllDataFromServer();
    if (Input::WasKeyPressed("F5")) DebugContentRemotePath();
}

// Tells nothing of where the records came from: lists filled from the base data count as loaded
// too. One empty list is enough to make it false.
bool AccessoryManager::IsLoaded() const {
    return !_equipItems.items.empty() && !_characters.characters.empty() && !_packs.packs.empty();
}

std::shared_ptr<const CharacterDataAsset> AccessoryManager::GetCharacterById(int id) const {
    return FindById(_characters.characters, id);
}

std::shared_ptr<const AccessoryPackAsset> AccessoryManager::GetAccessoryPackById(int idPack) const {
    return FindById(_packs.packs, idPack);
}

std::shared_ptr<const CharacterDataAsset> AccessoryManager::GetRandomLockedCharacter() const {
    RecordList<CharacterDataAsset> locked;
    for (const auto& character : _characters.characters) {
        // Characters unlocked in some other way than as a reward are left out, even while they are
        // locked.
        if (character->unlockType == EquipItemUnlockType::Reward && !character->IsUnlock()) locked.push_back(character);
    }
    // With no candidate left the answer is null, and Pick is not asked to choose from an empty
    // list.
    return locked.empty() ? nullptr : Random().Pick(locked);
}

// Goes by the response code or by the wording of the message, so an error with another code still
// counts when its text holds "ProtocolError". LoadAssetAsync and LoadJsonFromAddressAsync use the
// answer only to choose a log line; their fallback is the same either way.
bool AccessoryManager::Is404Error(const LoadError& error) {
    const auto mentions = [&](const char* text) { return error.message.find(text) != std::string::npos; };
    return error.responseCode == 404 || mentions("404") || mentions("ProtocolError") || mentions("Not Found");
}

// Returns a pending handle at once and settles it from the callback: with the remote model if
// there is one, else with the base model of itemId, else with a failure. A caller therefore sees a
// failure only after both sources have been tried.
LoadHandle<Template> AccessoryManager::LoadAssetAsync(const std::string& address, int itemId, AssetType assetType) {
    auto load = LoadHandle<Template>::Pending();
    const auto promise = load.GetPromise();
    const LoadHandle<Template> remote = ContentDelivery::LoadTemplate(address);
    promise.DependOn(remote);
    // The address is captured by value, because the caller's string may be gone by the time the
    // load ends.
    remote.WhenDone(*this, [this, promise, address, itemId, assetType](const LoadHandle<Template>& loaded) {
        if (const Template* model = loaded.Value()) {
            Log::Info("[AccessoryManager] ✓ Loaded asset from remote: {}", address);
            // Only a character from the server is rigged here. Base models, and wearables from
            // either source, are handed on as they are.
            return promise.Succeed(assetType == AssetType::CharacterModel ? Rigged(*model) : *model);
        }
        if (Is404Error(loaded.Error())) {
            Log::Warning("[AccessoryManager] ⚠️ HTTP 404 Not Found for asset: {} - Will use base data as fallback",
                         address);
        } else {
            Log::Warning("[AccessoryManager] ✗ Failed to load asset from remote: {}, Status: {}", address,
                         ToString(loaded.Status()));
        }
        // Without base data or a real item id there is nothing to look up, so the local attempt is
        // skipped and the load goes on to fail.
        const bool mayFallBack = settings.baseDataAsset && itemId != kNoItem;
        if (const Template local = mayFallBack ? LoadAssetFromBaseData(itemId, assetType) : Template()) {
            Log::Info("[AccessoryManager] ✓ Loaded asset from base data: itemId={}, type={}", itemId,
                      NameOf(assetType));
            return promise.Succeed(local);
        }
        Log::Error("[AccessoryManager] ✗ Failed to load asset from both remote and base: {}, itemId={}", address,
                   itemId);
        promise.Fail({"Failed to load asset from remote and base data"});
    });
    return load;
}

// Wraps the figure in a new template of the same name. The recipe holds its own copies of the
// figure and the rig and does not refer to the manager, so a later change to
// settings.rigRemoteCharacter affects only templates made after it.
Template AccessoryManager::Rigged(const Template& figure) const {
    return Template(figure.Name(), [figure, rig = settings.rigRemoteCharacter](SceneObject& object) {
        // The figure goes in first, since the rig works on an object that already holds it.
        figure.Fill(object);
        if (rig) rig(object);
    });
}

Template AccessoryManager::LoadAssetFromBaseData(int itemId, AssetType assetType) const {
    if (!settings.baseDataAsset) {
        Log::Warning("[AccessoryManager] BaseDataAsset is null, cannot load from base data");
        return {};
    }
    // AssetType::Unknown matches neither line below, so it ends as an empty template with a
    // warning, just like an id that the base data lacks.
    Template model;
    if (assetType == AssetType::EquipItemPrefab) model = settings.baseDataAsset->GetEquipItemPrefab(itemId);
    if (assetType == AssetType::CharacterModel) model = settings.baseDataAsset->GetCharacterModelPrefab(itemId);
    if (!model) {
        Log::Warning("[AccessoryManager] Cannot load base asset: itemId={}, assetType={}, T=Template", itemId,
                     NameOf(assetType));
    }
    return model;
}

// Reports what the lists hold at this moment, whichever source filled them.
void AccessoryManager::CheckDataLoadStatus() const {
    Log::Info("=== DATA LOAD STATUS FROM SERVER ===");
    // ReportCount is true only for a list with records, which is what makes reading element 0
    // valid here and in the two blocks below.
    if (ReportCount("EquipItems", _equipItems.items.size(), "items")) {
        Log::Info("  - First item ID: {}", _equipItems.items[0]->itemId);
    }
    if (ReportCount("Characters", _characters.characters.size(), "characters")) {
        const CharacterDataAsset& first = *_characters.characters[0];
        Log::Info("  - First character: {} (ID: {})", first.characterName, first.itemId);
    }
    if (ReportCount("AccessoryPacks", _packs.packs.size(), "packs")) {
        Log::Info("  - First pack: {} (ID: {})", _packs.packs[0]->packName, _packs.packs[0]->itemId);
    }
    Log::Info("====================================");
}

void AccessoryManager::DebugContentRemotePath() {
    Log::Info("=== CONTENT PATHS ===");
    Log::Info("Server: {}", ContentDelivery::RuntimePath());
    Log::Info("Catalogue: {}", ContentDelivery::CatalogPath());
    Log::Info("If content does not load, check that:");
    Log::Info("  1. --server names the folder or address that holds catalog.json;");
    Log::Info("  2. catalog.json lists the address, with a file name relative to the server;");
    // LoadList asks BackendUtil for the switch of this name, and while it is false goes straight
    // to the base data without a request.
    Log::Info("  3. \"IsUseBaseAccessorySystem\" is true in config.json.");
    Log::Info("=====================");
}

}  // namespace AccessorySystem
