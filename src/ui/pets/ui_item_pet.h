/*
 * Declares a bag cell that ties a pet and its bag entry to what is drawn, and reports its click to
 * the bag.
 */
#pragma once

#include "data/pets/pet_list.h"
#include "ui/pets/pet_view.h"

class UIBagPet;

/// One cell of the pet bag.
class UIItemPet final : public Component {
public:
    struct Settings {
        PetView view;
        Ref<SceneObject> objUse;
        Ref<SceneObject> objSelect;
    } settings;

    // Has to come first: until it runs, PetAsset() is null and a click has no bag to go to.
    void Init(UIBagPet& bag, const ::PetAsset& pet, BagPet entry);
    const ::PetAsset* PetAsset() const { return _petAsset; }
    const BagPet& DataPetType() const { return _dataPetType; }

    void Equip() const;
    void UnEquip() const;
    void SetSelected(bool selected) const;
    void ButtonSelectItem();

private:
    Ref<UIBagPet> _uiBagPet;
    // Not owned by the cell.
    const ::PetAsset* _petAsset = nullptr;
    BagPet _dataPetType;
};
