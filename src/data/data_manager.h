#pragma once

#include "data/catalogues/collect_so.h"
#include "data/catalogues/evo_pet_so.h"
#include "data/catalogues/jump_power_upgrade_so.h"
#include "data/catalogues/keyboard_so.h"
#include "data/catalogues/model_so.h"
#include "data/catalogues/shoe_so.h"
#include "data/catalogues/wing_so.h"
#include "data/pets/pet_list.h"
#include "engine/core/signal.h"
#include "framework/singletons/scene_singleton.h"

/// A map's holder of the item catalogues and of the bag of companion pets. Every change of the bag is sorted, saved
/// and announced before the operation returns.
class DataManager final : public PimEx::SceneSingleton<DataManager> {
public:
    /// Each is the registered catalogue unless the scene says otherwise, and null where there is none.
    struct Settings {
        ModelSO* model = Resources::Find<ModelSO>(ModelSO::kResource);
        WingSO* wing = Resources::Find<WingSO>(WingSO::kResource);
        JumpPowerUpgradeSO* jumpPowerUpgrade = Resources::Find<JumpPowerUpgradeSO>(JumpPowerUpgradeSO::kResource);
        EvoPetSO* evoPet = Resources::Find<EvoPetSO>(EvoPetSO::kResource);
        ShoeSO* shoe = Resources::Find<ShoeSO>(ShoeSO::kResource);
        PetListAsset* companionPetList = Resources::Find<PetListAsset>(PetListAsset::kResource);
        CollectSO* collect = Resources::Find<CollectSO>(CollectSO::kResource);
        KeyboardSO* keyboard = Resources::Find<KeyboardSO>(KeyboardSO::kResource);
    } settings;

    /// The bag changed; the player redraws the pets that follow it.
    Signal<> companionPetsChanged;

    /// Builds the catalogues' indexes and loads the bag.
    void Init();

    const ModelSO* Model() const { return settings.model; }
    const WingSO* Wing() const { return settings.wing; }
    const JumpPowerUpgradeSO* JumpPowerUpgrade() const { return settings.jumpPowerUpgrade; }
    const EvoPetSO* EvoPet() const { return settings.evoPet; }
    const ShoeSO* Shoe() const { return settings.shoe; }
    const CollectSO* Collect() const { return settings.collect; }
    const KeyboardSO* Keyboard() const { return settings.keyboard; }
    const PetListAsset* GetPetListAsset() const { return settings.companionPetList; }
    const PetAsset* GetPetAsset(int id) const;

    /// Whoever changes the bag through this calls SortBestPet afterwards.
    PetList& OwnedPets() { return _ownedCompanionPets; }
    bool IsCompanionPetOwned(int petId) const { return _ownedCompanionPets.FindById(petId) != nullptr; }
    /// The whole coins that the equipped pets add to a pickup.
    int GetCompanionCoinBonusSumEquipped() const;

    /// These two add an unequipped pet and announce it; a full bag refuses it.
    BagPet AddCompanionPetCopy(int petId);
    bool TryAddCompanionPetFromGacha(int petId) { return AddCompanionPetCopy(petId) != nullptr; }
    void AddPet(BagPet pet);
    void RemovePet(BagPet pet);

    /// Equips that entry, or one of its id if it is not in the bag. Gives the pet that had to make room, if any.
    BagPet TryEquipCompanionPet(BagPet pet);
    BagPet UsePetReturn(BagPet pet) { return TryEquipCompanionPet(std::move(pet)); }
    void UsePet(BagPet pet) { TryEquipCompanionPet(std::move(pet)); }
    void EquipBestCompanionPets();
    /// For every copy of that pet, whatever the number of slots.
    void SetCompanionPetEquipped(int id, bool equipped);

    /// Sorts, saves and announces the bag.
    void SortBestPet();
    void LoadCompanionPetBag();
    void SaveCompanionPetBag();

private:
    void OnCreate() override;

    PetList _ownedCompanionPets;
};
