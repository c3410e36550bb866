#pragma once

#include "framework/pools/pooler_object.h"
#include "ui/pets/ui_item_pet.h"

/// The bag of companion pets: equip, delete and buy slots. The game stands still while it is open. The selection stays
/// with its pet, wherever a sort takes it.
class UIBagPet final : public Component {
public:
    struct Settings {
        PoolerObject<UIItemPet> poolerItemPet;
        Ref<Label> txtSlotPet;
        Ref<Label> txtMaxSlotPet;
        Ref<SceneObject> iconBuySlotPet;
        Ref<SceneObject> detailBanner;
        PetView detail;
        Ref<SceneObject> btnBestPet;
        Ref<SceneObject> btnEquip;
        Ref<SceneObject> btnUnEquip;
        Ref<SceneObject> btnDelete;
        Ref<SceneObject> popupDeletePet;
    } settings;

    void Refresh();
    void SelectPet(const UIItemPet& cell);
    void SetDetailBannerInfo(const UIItemPet* cell) const;
    /// Equips the cell's pet, or takes it off.
    void UseItem(const UIItemPet* cell);

    void ButtonEquipSelected();
    void ButtonUnEquipSelected();
    void ButtonEquipBestPet();
    void ButtonBuySlotPet();
    void ButtonDeletePet();
    void ConfirmDeletePet();
    void CancelDeletePet();
    void ButtonCloseBag() { Object().SetActive(false); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetEquipped(BagPet pet, bool equipped);
    const UIItemPet* SelectedCell() const;
    void ShowSelection() const;
    void AddSlot();

    BagPet _selectedPet;
};
