#pragma once

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "accessory/preview/ui_character_model.h"
#include "accessory/screen/tab_buttons.h"
#include "accessory/screen/ui_item.h"
#include "framework/pools/pooler_object.h"

namespace AccessorySystem {

/// The wardrobe screen. Selecting a record only tries it on the preview; claiming and using it save the choice and tell
/// the world.
class UIEquipItemManager final : public Component {
public:
    struct Settings {
        PoolerObject<UITabEquipSlot> tabPool;
        PoolerObject<UIItem> itemPool;
        Ref<UICharacterModel> uiCharacterModel;  ///< Unset: looked for in the scene.
        Ref<SceneObject> objRender;              ///< The preview's stage and camera.
        Ref<Label> txtTitle;                     ///< Optional: shows the tab's EquipType name.

        Ref<SceneObject> objBtnUse;
        Ref<SceneObject> objBtnClaim;
        Ref<SceneObject> objBtnClaimReward;
        Ref<SceneObject> objBtnClaimIAP;
        Ref<SceneObject> objBtnUnequip;
        Ref<Label> txtRequireCurrency;
        Ref<Label> txtProcessReward;
        Ref<Label> txtPriceIAP;

        // Only for a screen that calls InitShopTabTypes.
        PoolerObject<UIButtonShopTabType> shopTabTypePool;
        Ref<SceneObject> tabEquipItem;
    } settings;

    // Browsing.

    void OnTabSelected(int tabIndex);
    void OnItemSelected(int index);
    void HideAllItems();
    static void SetItemSelectedVisual(const UIItem& cell, bool selected) { cell.SetSelected(selected); }
    void InitShopTabTypes();
    void OnShopTabTypeSelected(ShopTabType type);

    static std::vector<EquipSlot> GetEquipSlotsFromEquipType(EquipType type);
    /// The id of the cell that stands for wearing nothing.
    static constexpr int UNEQUIP_ITEM_ID = kNoItem;
    /// The record of that cell.
    static std::shared_ptr<const EquipItemAsset> CreateUnEquipItem(EquipType type);

    // The buttons.

    void OnClickUse() { UseItem(); }
    void OnClickClaimGem();
    void OnClickClaimReward();
    /// Takes no payment.
    void OnClickClaimIAP();
    void UnequipAll();

private:
    using Record = std::shared_ptr<const ItemAsset>;
    using Pack = std::shared_ptr<const AccessoryPackAsset>;

    // Tabs, the list and the selection.
    void OnEnable() override;
    void OnDisable() override;
    void OnFirstFrame() override;
    void InitTabs();
    void UpdateItemList();
    std::vector<Record> RecordsOfTab() const;
    void RefreshCells() const;
    void UpdateItemsUsingState() const;
    void OfferActionFor(const ItemAsset& record);
    /// Shows Use, unless the record is in use already.
    void OfferUseOf(const ItemAsset& record) const;
    /// Hides the other three of Use and the claim buttons; null hides all four.
    void ShowOnly(const SceneObject* button) const;
    void ShowAdvertProgress(const ItemAsset& record) const;
    Record Selected() const { return _itemSelected ? _itemSelected->GetItemAsset() : nullptr; }
    /// The tab tells which kind of record is selected.
    template <class Kind>
    std::shared_ptr<const Kind> SelectedAs() const {
        return std::static_pointer_cast<const Kind>(Selected());
    }

    // The preview.
    UICharacterModel* Preview();
    void DressPreview(UICharacterModel::Dressing dressing);
    void PreviewItemOnModel();
    void PreviewCharacter();
    void PreviewEquipItem();
    void PreviewAccessoryPack(const Pack& pack);
    void EquipPackItems(const AccessoryPackAsset& pack);
    void EquipPackItemsAfterCharacterSpawn(const AccessoryPackAsset& pack);
    void HandleUnEquipItemSelection();
    void RestoreSavedLook();
    void UnequipAllSlots();
    void UnequipTabSlots();
    void EquipItemOnModel();
    void CheckEquip();

    // Claiming and using.
    void OnAdvertWatched(const Record& record, EquipType tab);
    void Claim(const Record& record, EquipType tab);
    static void UnlockPackItems(const AccessoryPackAsset& pack);
    void UseItem();
    void EquipSelectedCharacter();
    void EquipSelectedPack();
    void EquipSelectedItem();
    void PerformUnEquip();
    void HideUseButton() const;

    EquipType _currentSlot = EquipType::AccessoryPack;
    std::vector<Ref<UIItem>> _itemUIs;
    Ref<UIItem> _itemSelected;
    std::map<EquipType, int> _triedOn;  ///< The wearable last previewed in each tab since the screen opened.
    bool _selectionIsPreviewed = false;

    int _currentIndexPack = kNoItem;          ///< The pack last selected.
    std::set<EquipType> _previewedPackSlots;  ///< The categories that a pack dressed on the preview.
    bool _packSelected = false;               ///< Whether the saved pack still holds when the screen closes.
    RoutineHandle _spawnDeadline;
};

}  // namespace AccessorySystem
