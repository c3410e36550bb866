// How the AccessoryManager fills its three lists.

#include <algorithm>

#include "accessory/catalogue/accessory_manager.h"
#include "accessory/catalogue/data_db.h"
#include "services/backend_util.h"

namespace AccessorySystem {

namespace {

constexpr const char* kAtlasAddress = "Assets/_Accessory System/Scripts/ConfigRemote/icon_atlas_01.spriteatlasv2";

// The three lists name their records differently; these overloads let the templates below reach
// them by one name.
auto& Records(EquipItemListAsset& list) { return list.items; }
auto& Records(CharacterListAsset& list) { return list.characters; }
auto& Records(AccessoryPackListAsset& list) { return list.packs; }

}  // namespace

// What sets one list apart from the others, as data, so that LoadList and Reload can treat all
// three with the same code. The function pointers are called on the manager at hand.
struct AccessoryManager::Document {
    const char* fileName;
    const char* address;
    LoadHandle<Done> (AccessoryManager::*load)();
    void (AccessoryManager::*useBase)();
    // A plain function pointer, so the lambdas given for it cannot capture and take the manager as
    // an argument.
    bool (*isEmpty)(const AccessoryManager&);

    // Words for the log.
    const char* loaderName;
    const char* baseLabel;
    const char* longNoun;
    const char* noun;
};

// The three documents are told apart by address as well: UseBase compares pointers with kItems and
// kCharacters, so pass these objects themselves and not copies.
const AccessoryManager::Document AccessoryManager::kItems{
    .fileName = "EquipItems.json",
    .address = "Assets/_Accessory System/Samples/Prefabs/EquipItems.json",
    .load = &AccessoryManager::LoadEquipItemsFromJson,
    .useBase = &AccessoryManager::UseBaseEquipItems,
    .isEmpty = [](const AccessoryManager& manager) { return manager._equipItems.items.empty(); },
    .loaderName = "LoadEquipItemsFromJson",
    .baseLabel = "EquipItems",
    .longNoun = "equip items",
    .noun = "items",
};

const AccessoryManager::Document AccessoryManager::kCharacters{
    .fileName = "Character.json",
    .address = "Assets/_Accessory System/Samples/Configs/Character.json",
    .load = &AccessoryManager::LoadCharacterListFromJson,
    .useBase = &AccessoryManager::UseBaseCharacterList,
    .isEmpty = [](const AccessoryManager& manager) { return manager._characters.characters.empty(); },
    .loaderName = "LoadCharacterListFromJson",
    .baseLabel = "CharacterList",
    .longNoun = "characters",
    .noun = "characters",
};

const AccessoryManager::Document AccessoryManager::kPacks{
    .fileName = "AccessoryPacks.json",
    .address = "Assets/_Accessory System/Samples/Configs/AccessoryPacks.json",
    .load = &AccessoryManager::LoadAccessoryListFromJson,
    .useBase = &AccessoryManager::UseBaseAccessoryPackList,
    .isEmpty = [](const AccessoryManager& manager) { return manager._packs.packs.empty(); },
    .loaderName = "LoadAccessoryListFromJson",
    .baseLabel = "AccessoryPackList",
    .longNoun = "accessory packs",
    .noun = "packs",
};

// Runs once, from the first frame, and takes one step at a time: the icons, then the items, the
// characters and the packs. Each wait ends before the next request is made.
Routine AccessoryManager::StartUp() {
    // With isCheckConfig set and the wardrobe switched off, the lists are left unfilled and no
    // result is logged or sent.
    if (settings.isCheckConfig && !BackendUtil::Instance().IsShowAccessorySystem()) co_return;
    Log::Info("[AccessoryManager] Starting data load...");
    // Only reports on the fallback data; the lists take it over later, in LoadList.
    LoadBaseData();
    co_await LoadIcons();

    // LoadList writes to these through pointers. They stay valid because this routine waits for
    // each LoadList to end, and they start as false because LoadList leaves them alone when the
    // load fails or is not attempted.
    bool items = false;
    bool characters = false;
    bool packs = false;
    co_await LoadList(&kItems, &items);
    co_await LoadList(&kCharacters, &characters);
    co_await LoadList(&kPacks, &packs);

    // One list from the base data is enough to spoil the overall result: with items and characters
    // from the server but not the packs, the log says that some failed and the event carries
    // success 0.
    const bool all = items && characters && packs;
    const auto outcome = [](bool remote) { return remote ? "SUCCESS" : "FAILED - Using Base Data"; };
    Log::Info("[AccessoryManager] ===== REMOTE LOAD RESULT =====");
    Log::Info("[AccessoryManager] EquipItems: {}", outcome(items));
    Log::Info("[AccessoryManager] CharacterList: {}", outcome(characters));
    Log::Info("[AccessoryManager] AccessoryList: {}", outcome(packs));
    Log::Info("[AccessoryManager] Overall Status: {}", all ? "✓ ALL SUCCESS" : "✗ SOME FAILED - Using Base Data");
    Log::Info("[AccessoryManager] ================================");
    BackendUtil::Instance().LogEvent(ToString(AnalyticsEventMKTEnum::remote_load_result), {{"success", all ? 1 : 0}});
}

// Changes nothing. It puts in the log, before any request is made, whether there is something to
// fall back on.
void AccessoryManager::LoadBaseData() const {
    if (!settings.baseDataAsset) {
        Log::Warning("[AccessoryManager] BaseDataAsset is not assigned! Game may not work if remote load fails.");
    } else if (settings.baseDataAsset->IsValid()) {
        Log::Info("[AccessoryManager] Base data loaded: {}", settings.baseDataAsset->GetInfo());
    } else {
        Log::Warning("[AccessoryManager] BaseDataAsset is not valid! {}", settings.baseDataAsset->GetInfo());
    }
}

// A failed atlas does not stop the start-up: the base atlas is loaded if there is base data, and
// the lists follow in either case.
Routine AccessoryManager::LoadIcons() {
    const LoadHandle<Done> atlas = DataDB::LoadAtlas(kAtlasAddress);
    co_await Until([&] { return atlas.IsDone(); });
    if (atlas.Value()) {
        Log::Info("[AccessoryManager] Remote atlas loaded successfully");
        co_return;
    }
    Log::Warning("[AccessoryManager] Failed to load remote atlas: {}", atlas.Error().message);
    if (settings.baseDataAsset) settings.baseDataAsset->LoadBaseAvatarAtlas();
}

Routine AccessoryManager::LoadList(const Document* document, bool* cameFromServer) {
    // Despite its name, this switch asks for the server's documents.
    if (BackendUtil::Instance().IsUseBaseAccessorySystem()) {
        // The request is made through the document's member pointer, so this one routine serves
        // all three lists.
        const LoadHandle<Done> load = (this->*document->load)();
        co_await Until([&] { return load.IsDone(); });
        // Success here says only that nothing failed to parse. LoadDocument also succeeds when no
        // text arrived, which is why the list itself is looked at next.
        if (load.Value()) {
            *cameFromServer = !document->isEmpty(*this);
            Log::Info("[AccessoryManager] {}: {}", document->loaderName, *cameFromServer ? "✓ SUCCESS" : "✗ FAILED");
        } else {
            Log::Error("[AccessoryManager] {} Exception: {}", document->loaderName, load.Error().message);
        }
    }
    // Reached with false in three cases: the switch is off, the document could not be parsed, or
    // the list is still empty after the load.
    if (!*cameFromServer) (this->*document->useBase)();
}

// Unlike LoadList, it asks the server whatever the switch says and does not turn to the base data.
// A document that does not arrive leaves its list as it was, and the reload goes on.
Routine AccessoryManager::Reload() {
    Log::Info("Reloading all data from server...");
    const std::array documents{&kItems, &kCharacters, &kPacks};
    for (const Document* document : documents) {
        const LoadHandle<Done> load = (this->*document->load)();
        co_await Until([&] { return load.IsDone(); });
        // Stops at the first document that cannot be parsed. If that is Character.json, the items
        // may already be new, the characters stay as they were and the packs are not requested.
        if (!load.Value()) {
            Log::Error("[{}] {}", document->fileName, load.Error().message);
            co_return;
        }
    }
    Log::Info("Reload completed. Check status with CheckDataLoadStatus()");
    CheckDataLoadStatus();
}

LoadHandle<std::string> AccessoryManager::LoadJsonFromAddressAsync(const std::string& address,
                                                                   const std::string& fileName) {
    Log::Info("[{}] Requesting asset with address: {}", fileName, address);
    LoadHandle<std::string> load = ContentDelivery::LoadText(address);
    // This callback only writes to the log. The caller gets the same handle and attaches its own
    // callback to use the text.
    load.WhenDone(*this, [fileName](const LoadHandle<std::string>& loaded) {
        if (const std::string* text = loaded.Value()) {
            // Characters, not bytes: UTF-8 continuation bytes are not counted.
            const auto characters = std::ranges::count_if(*text, [](char c) { return (c & 0xC0) != 0x80; });
            Log::Info("[{}] ✓ Successfully loaded JSON (length: {} chars)", fileName, characters);
        } else if (Is404Error(loaded.Error())) {
            Log::Warning("[{}] ⚠️ HTTP 404 Not Found - Will use base database as fallback", fileName);
        } else {
            Log::Error("[{}] Status: {} ({})", fileName, ToString(loaded.Status()), loaded.Error().message);
        }
    });
    return load;
}

// Fetches one document and replaces its list when the text parses into one. The handle it returns
// tells "could not be parsed" from everything else, not "loaded" from "not loaded".
template <class List>
LoadHandle<Done> AccessoryManager::LoadDocument(const Document& document, List& list) {
    auto load = LoadHandle<Done>::Pending();
    const auto promise = load.GetPromise();
    const LoadHandle<std::string> text = LoadJsonFromAddressAsync(document.address, document.fileName);
    promise.DependOn(text);
    // The references outlast the call: document is one of the static constants and list is a
    // member of this manager.
    text.WhenDone(*this, [promise, &document, &list](const LoadHandle<std::string>& loaded) {
        // A missing or empty text counts as done, so that Reload carries on with the next document
        // and LoadList decides by the list's contents.
        if (!loaded.Value() || loaded.Value()->empty()) {
            Log::Error("Failed to load {} from remote server.", document.fileName);
            return promise.Succeed({});
        }
        const Result<Json> json = Json::Parse(*loaded.Value());
        if (!json) return promise.Fail({json.Error()});
        // Valid JSON that does not describe such a list gives nothing here; the old list stays and
        // the load still succeeds.
        if (std::optional<List> parsed = List::FromJson(*json)) {
            // Swapped in whole, after parsing is complete, so the list is not seen half filled.
            // Records that others hold by shared pointer live on after it.
            list = std::move(*parsed);
            Log::Info("Loaded {} {} from remote server.", Records(list).size(), document.longNoun);
        } else {
            Log::Warning("{} loaded but no {} found.", document.fileName, document.noun);
        }
        promise.Succeed({});
    });
    return load;
}

// These wrappers bind a document to its list and give the template a signature without arguments,
// as Document::load requires.
LoadHandle<Done> AccessoryManager::LoadEquipItemsFromJson() { return LoadDocument(kItems, _equipItems); }

LoadHandle<Done> AccessoryManager::LoadCharacterListFromJson() { return LoadDocument(kCharacters, _characters); }

LoadHandle<Done> AccessoryManager::LoadAccessoryListFromJson() { return LoadDocument(kPacks, _packs); }

// Replaces the list with a copy of the base data's, chosen by the member pointer. When that one is
// empty the list keeps what it had.
template <class List>
void AccessoryManager::UseBase(const Document& document, List& list, List BaseDataAsset::*baseList) {
    // A null asset yields an empty list and so returns just below; past that check
    // settings.baseDataAsset is known to be set.
    List base = settings.baseDataAsset ? (*settings.baseDataAsset).*baseList : List{};
    if (Records(base).empty()) {
        Log::Error("[AccessoryManager] ✗ Cannot use base {} - BaseDataAsset is null or invalid!", document.baseLabel);
        return;
    }
    list = std::move(base);
    // The two counts serve the log alone. Models are looked up in the base data when
    // LoadAssetFromBaseData asks for them.
    const std::size_t itemModels = settings.baseDataAsset->baseEquipItemPrefabs.size();
    const std::size_t characterModels = settings.baseDataAsset->baseCharacterModelPrefabs.size();
    if (&document == &kItems && itemModels > 0) {
        Log::Info("[AccessoryManager] Updated {} equip item prefab paths from base data", itemModels);
    } else if (&document == &kCharacters && characterModels > 0) {
        Log::Info("[AccessoryManager] Updated {} character model paths from base data", characterModels);
    }
    Log::Info("[AccessoryManager] ✓ Using base {} data: {} {}", document.baseLabel, Records(list).size(),
              document.noun);
}

// As with the loaders above, these give Document::useBase functions that take no arguments.
void AccessoryManager::UseBaseEquipItems() { UseBase(kItems, _equipItems, &BaseDataAsset::baseEquipItemList); }

void AccessoryManager::UseBaseCharacterList() { UseBase(kCharacters, _characters, &BaseDataAsset::baseCharacterList); }

void AccessoryManager::UseBaseAccessoryPackList() { UseBase(kPacks, _packs, &BaseDataAsset::baseAccessoryPackList); }

}  // namespace AccessorySystem
