#pragma once

#include <array>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "accessory/equip_asset_provider.h"
#include "accessory/item_assets.h"
#include "engine/online/content/load_handle.h"
#include "engine/scene/component.h"

namespace AccessorySystem {

struct EquipPoint {
    EquipSlot type{};
    Ref<SceneObject> point;
};

/// Attaches wearables to a character's bones. The newest request for a slot wins, and unequipping cancels a load.
class CharacterEquipSystem final : public Component {
public:
    struct Settings {
        std::vector<EquipPoint> equipPoints;  ///< The first entry of a slot counts.
        Template equipItemEffectPrefab;
        float effectDuration = 0.5f;  ///< For an effect without particles.
    } settings;

    /// Returns at once; the item appears when its model has loaded.
    void Equip(const std::shared_ptr<const EquipItemAsset>& item);
    void Unequip(EquipSlot slot);
    void UnEquipAllItems();
    /// Puts on what the player has saved.
    void InitEquipItem();
    /// True from the start of an equip until the slot is emptied.
    bool GetEquippedItem(EquipSlot slot) const;

    /// Null when the model has no such point.
    SceneObject* TryGetPoint(EquipSlot slot) const;
    SceneObject* GetEquipPoint(EquipSlot slot) const { return TryGetPoint(slot); }
    void PlayEquipItemEffect(const SceneObject* point) const;

    /// Gives each slot that has no point one on the first bone whose name fits.
    void AutoCreateEquipPoints();
    static SceneObject* FindBoneByKeyword(std::span<SceneObject* const> bones,
                                          std::span<const std::string_view> keywords);

private:
    struct Slot {
        Ref<SceneObject> instance;
        LoadHandle<Template> handle;
        bool inUse = false;
    };

    void OnDestroy() override;
    void Attach(EquipSlot slot, const EquipItemAsset& item, const LoadHandle<Template>& loaded);

    std::array<Slot, kEquipSlots.size()> _slots;
    LocalEquipAssetProvider _assetProvider;
};

}  // namespace AccessorySystem
