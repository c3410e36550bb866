/*
 * Fills a bag cell from a pet and its bag entry, and passes a click on the cell to the bag.
 */
#include "ui/pets/ui_item_pet.h"

#include "framework/helpers/helper.h"
#include "ui/pets/ui_bag_pet.h"

using PimEx::Helper::SetAcive;

void UIItemPet::Init(UIBagPet& bag, const ::PetAsset& pet, BagPet entry) {
    _uiBagPet = bag;
    // Only the address is kept, so the pet must outlive the cell's use of it.
    _petAsset = &pet;
    _dataPetType = std::move(entry);
    settings.view.Show(pet);
    SetAcive(settings.objUse, _dataPetType->isUse);
}

// Changes the mark alone: the entry's isUse stays as it was, so the caller has to keep the two in
// step.
void UIItemPet::Equip() const { SetAcive(settings.objUse, true); }

void UIItemPet::UnEquip() const { SetAcive(settings.objUse, false); }

void UIItemPet::SetSelected(bool selected) const { SetAcive(settings.objSelect, selected); }

void UIItemPet::ButtonSelectItem() { _uiBagPet->SelectPet(*this); }
