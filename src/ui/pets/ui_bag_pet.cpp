/*
 * Shows the owned pets in pooled cells and lets the player equip, take off or delete the selected
 * one. The selection is a handle to the bag entry, and the cell for it is looked up afresh
 * whenever it is needed. Changes go to the data manager first; Refresh then rebinds the cells and
 * ends by redrawing the selection, buttons and banner.
 */
#include "ui/pets/ui_bag_pet.h"

#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "engine/canvas/label.h"
#include "framework/helpers/helper.h"
#include "services/adverts.h"
#include "ui/gui_manager.h"

using PimEx::Helper::SetAcive;

void UIBagPet::OnEnable() {
    GuiManager::Instance().ActiveTextBottomLayer(false);
    const PetList& bag = DataManager::Instance().OwnedPets();
    // Chosen before Refresh, which already draws the selection. An empty bag leaves it null, and
    // the banner and pet buttons stay hidden.
    _selectedPet = bag.Count() > 0 ? bag.listPetType.front() : nullptr;
    Refresh();
    Time::SetScale(0);
}

void UIBagPet::OnDisable() {
    // Asks for the current GUI, which may be null here, for instance when the scene is being torn
    // down.
    if (GuiManager* hub = GuiManager::Current()) hub->ActiveTextBottomLayer(true);
    _selectedPet = nullptr;
    Time::SetScale(1);
}

void UIBagPet::Refresh() {
    DataManager& data = DataManager::Instance();
    const PetList& bag = data.OwnedPets();
    int index = 0;
    for (const BagPet& entry : bag.listPetType) {
        UIItemPet& cell = settings.poolerItemPet.Spawn(index++);
        const PetAsset* pet = data.GetPetAsset(entry->id);
        // A pet missing from the catalogue still uses up a cell, but a hidden one, which may hold
        // the pet it was bound to earlier.
        cell.Object().SetActive(pet != nullptr);
        if (pet) {
            cell.Init(*this, *pet, entry);
        } else {
            Log::Warning("[UIBagPet] Thiếu PetAsset cho ID {}.", entry->id);
        }
    }
    settings.poolerItemPet.Hide(index);

    SetAcive(settings.btnBestPet, bag.Count() > 0);
    // The first label counts equipped pets against equip slots, the second all pets against the
    // bag's limit. Two equipped with three slots open reads "2/3".
    settings.txtSlotPet->SetText(fmt::format("{}/{}", bag.GetEquippedPets().size(), Pref::CompanionPetEquipSlots()));
    settings.txtMaxSlotPet->SetText(fmt::format("{}/{}", bag.Count(), Pref::MaxSlotPetBag()));
    SetAcive(settings.iconBuySlotPet, Pref::CompanionPetEquipSlots() < Pref::MaxSlotPetBag());
    ShowSelection();
}

void UIBagPet::SelectPet(const UIItemPet& cell) {
    _selectedPet = cell.DataPetType();
    ShowSelection();
}

const UIItemPet* UIBagPet::SelectedCell() const {
    for (const Ref<UIItemPet>& cell : settings.poolerItemPet.pools) {
        // Hidden cells are skipped because they can still hold a pet from an earlier binding. The
        // bag entry is compared, not the pet's id, so two pets of the same kind stay apart.
        if (cell->Object().IsActive() && cell->DataPetType() == _selectedPet) return cell.Get();
    }
    return nullptr;
}

void UIBagPet::ShowSelection() const {
    const UIItemPet* selected = SelectedCell();
    for (const Ref<UIItemPet>& cell : settings.poolerItemPet.pools) cell->SetSelected(cell == selected);
    SetAcive(settings.detailBanner, selected != nullptr);
    SetAcive(settings.btnDelete, selected != nullptr);
    // The selection is read only if a cell was found for it, which keeps a null handle from being
    // followed.
    SetAcive(settings.btnEquip, selected && !_selectedPet->isUse);
    SetAcive(settings.btnUnEquip, selected && _selectedPet->isUse);
    SetDetailBannerInfo(selected);
}

void UIBagPet::SetDetailBannerInfo(const UIItemPet* cell) const {
    if (cell && cell->PetAsset()) settings.detail.Show(*cell->PetAsset());
}

void UIBagPet::SetEquipped(BagPet pet, bool equipped) {
    // A pet already in the wanted state is left alone, with no new sort or refresh.
    if (!pet || pet->isUse == equipped) return;
    if (equipped) {
        DataManager::Instance().UsePet(std::move(pet));
    } else {
        // The flag is cleared before the sort, so the new order already counts this pet as taken
        // off.
        pet->isUse = false;
        DataManager::Instance().SortBestPet();
    }
    Refresh();
}

void UIBagPet::UseItem(const UIItemPet* cell) {
    if (cell && cell->DataPetType()) SetEquipped(cell->DataPetType(), !cell->DataPetType()->isUse);
}

void UIBagPet::ButtonEquipSelected() { SetEquipped(_selectedPet, true); }

void UIBagPet::ButtonUnEquipSelected() { SetEquipped(_selectedPet, false); }

void UIBagPet::ButtonEquipBestPet() {
    DataManager::Instance().EquipBestCompanionPets();
    Refresh();
}

void UIBagPet::ButtonBuySlotPet() {
    Adverts::Rewarded(*this, AnalyticsEventMKTEnum::btn_buy_slot_pet, [this] { AddSlot(); });
}

void UIBagPet::AddSlot() {
    // Tested when the reward arrives, against the values saved at that moment. With a limit of 5,
    // a fourth slot becomes a fifth, and the next request gets only the message.
    if (Pref::CompanionPetEquipSlots() >= Pref::MaxSlotPetBag()) {
        return GuiManager::Instance().ShowMess("You have reached the maximum number of pet slots!");
    }
    Pref::SetCompanionPetEquipSlots(Pref::CompanionPetEquipSlots() + 1);
    Refresh();
}

void UIBagPet::ButtonDeletePet() {
    const UIItemPet* selected = SelectedCell();
    if (!selected) return;
    // Only the cell's highlight goes; the selection itself stays for ConfirmDeletePet.
    // CancelDeletePet draws the highlight again.
    selected->SetSelected(false);
    SetAcive(settings.popupDeletePet, true);
}

void UIBagPet::ConfirmDeletePet() {
    SetAcive(settings.popupDeletePet, false);
    if (!_selectedPet) return;
    _selectedPet->isUse = false;
    // The exchange empties the selection before Refresh runs, so nothing is selected afterwards
    // and the banner closes.
    DataManager::Instance().RemovePet(std::exchange(_selectedPet, nullptr));
    Refresh();
}

void UIBagPet::CancelDeletePet() {
    SetAcive(settings.popupDeletePet, false);
    ShowSelection();
}
