#pragma once

#include <functional>

#include "accessory/accessory_events.h"
#include "accessory/item_assets.h"
#include "engine/online/content/load_handle.h"
#include "engine/scene/component.h"
#include "framework/events/tov_event_manager.h"

namespace AccessorySystem {
class CharacterEquipSystem;
}

/// Holds one wardrobe character in the world, and passes the wardrobe's equip events on to it.
class CharacterAccessory final : public Component,
                                 public TovEventListener<AccessorySystem::EventEquipItem>,
                                 public TovEventListener<AccessorySystem::EventUnEquipSlot> {
public:
    struct Settings {
        Ref<SceneObject> characterRoot;
        bool listenEventEquipItem = true;
    } settings;

    /// Removes the present character and loads that one, undressed. The callback hears whether it appeared; it is not
    /// called when a newer request takes over. An id that the catalogue lacks changes nothing, calls nothing and gives
    /// false.
    bool SpawnCharacter(int characterId, std::function<void(bool)> callBack = {});
    void EquipListItem(const AccessorySystem::RecordList<AccessorySystem::EquipItemAsset>& items);
    void ClearCharacter();

    /// Null while there is no character.
    AccessorySystem::CharacterEquipSystem* CharacterEquipSystem() const { return _currentEquipSystem.Get(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnEvent(const AccessorySystem::EventEquipItem& event) override;
    void OnEvent(const AccessorySystem::EventUnEquipSlot& event) override;
    void Place(const Template& model);

    Ref<SceneObject> _currentCharacter;
    Ref<AccessorySystem::CharacterEquipSystem> _currentEquipSystem;
    LoadHandle<Template> _currentModelHandle;
};
