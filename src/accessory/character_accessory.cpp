/*
 * Loads a character model, places it under a root object and forwards equip requests to the equip
 * system on it. SpawnCharacter looks up the id, clears the old character and starts the load,
 * whose completion runs Place. ClearCharacter resets the model handle, the character and the equip
 * system together, and while the equip system is null the equip requests do nothing.
 */
#include "accessory/character_accessory.h"

#include "accessory/catalogue/accessory_manager.h"
#include "accessory/character_equip_system.h"

using namespace AccessorySystem;

bool CharacterAccessory::SpawnCharacter(int characterId, std::function<void(bool)> callBack) {
    AccessoryManager* catalogue = AccessoryManager::Instance();
    const auto character = catalogue ? catalogue->GetCharacterById(characterId) : nullptr;
    // An empty model path is refused like an unknown id. Both are checked before ClearCharacter,
    // so a refused request leaves the present character standing.
    if (!character || character->characterModelPath.empty()) return false;

    ClearCharacter();
    _currentModelHandle = catalogue->LoadAssetAsync(character->characterModelPath, characterId,
                                                    AccessoryManager::AssetType::CharacterModel);
    _currentModelHandle.WhenDone(*this, [this, character, callBack = std::move(callBack)](const auto& loaded) {
        const Template* model = loaded.Value();
        if (model) Place(*model);
        // Runs after Place, so the callback can already dress the new character.
        if (callBack) callBack(model != nullptr);
        if (!model) Log::Error("Failed to load character model: {}", character->characterModelPath);
    });
    return true;
}

void CharacterAccessory::Place(const Template& model) {
    SceneObject& root = settings.characterRoot ? *settings.characterRoot : Object();
    _currentCharacter = Instantiate(model, &root, [&root](SceneObject& character) {
        character.SetLocalPosition({}).SetLocalEuler({});
        const Vec3 rootScale = root.WorldScale();
        // Cancels the root's scale so that the model keeps its own size: under a root scaled to 2,
        // a model scale of 1 becomes 0.5. One zero axis makes the product zero, and the division
        // is then skipped.
        if (rootScale.x * rootScale.y * rootScale.z != 0) character.SetLocalScale(character.LocalScale() / rootScale);
    });
    _currentEquipSystem = _currentCharacter->Get<AccessorySystem::CharacterEquipSystem>();
}

void CharacterAccessory::EquipListItem(const RecordList<EquipItemAsset>& items) {
    if (!_currentEquipSystem) return;
    for (const auto& item : items) {
        if (item) _currentEquipSystem->Equip(item);
    }
}

void CharacterAccessory::ClearCharacter() {
    if (_currentCharacter) _currentCharacter->Destroy();
    _currentCharacter = nullptr;
    _currentEquipSystem = nullptr;
    _currentModelHandle.Release();
}

void CharacterAccessory::OnEnable() {
    // Read only here, so a change made while the component is enabled counts from the next
    // enabling.
    if (!settings.listenEventEquipItem) return;
    EventStartListening<EventEquipItem>(*this);
    EventStartListening<EventUnEquipSlot>(*this);
}

void CharacterAccessory::OnDisable() {
    // Does not ask the setting, so that listening begun before it was switched off still ends.
    EventStopListening<EventEquipItem>(*this);
    EventStopListening<EventUnEquipSlot>(*this);
    ClearCharacter();
}

void CharacterAccessory::OnEvent(const EventEquipItem& event) {
    if (!_currentEquipSystem) return;
    // Tested first, so an event that clears everything needs no item.
    if (event.isUnEquipAlls) {
        for (const EquipSlot slot : kEquipSlots) _currentEquipSystem->Unequip(slot);
    } else if (event.itemAsset && event.isEquipped) {
        _currentEquipSystem->Equip(event.itemAsset);
    } else if (event.itemAsset) {
        // The slots are emptied by place, whatever they hold at the moment.
        for (const EquipSlot slot : event.itemAsset->slots) _currentEquipSystem->Unequip(slot);
    }
}

void CharacterAccessory::OnEvent(const EventUnEquipSlot& event) {
    if (_currentEquipSystem) _currentEquipSystem->Unequip(event.equipSlot);
}
