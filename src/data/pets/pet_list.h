#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/pets/pet_list_asset.h"
#include "engine/core/result.h"

/// One pet in the bag. Copies of a pet share an id, so an entry is told apart by its BagPet.
struct DataPetType {
    int id = 0;
    double goldBonus = 0;  ///< The catalogue's, as of the last sort.
    bool isUse = false;    ///< Equipped.
};
using BagPet = std::shared_ptr<DataPetType>;

/// The bag of companion pets and its rules. Saving it and showing it are the DataManager's job.
class PetList {
public:
    explicit PetList(const PetListAsset* catalogue = nullptr) : _catalogue(catalogue) {}

    static Result<PetList> FromJson(std::string_view text, const PetListAsset* catalogue);
    std::string ToJson() const;

    std::vector<BagPet> listPetType;

    int Count() const { return static_cast<int>(listPetType.size()); }
    /// The first entry with that id, or an empty one.
    BagPet FindById(int id) const;
    std::vector<BagPet> GetEquippedPets() const;
    /// Of the equipped entries that the catalogue knows, in bag order.
    std::vector<const PetAsset*> GetEquippedPetAssets() const;
    /// The sum of their bonuses.
    double EquippedGoldBonus() const;

    /// Equipped pets first, each group by falling bonus; equals keep their order. Nothing without a catalogue.
    void Sort();
    /// Equips the pets with the highest bonuses, and no others.
    void EquipBest(int slots);
    /// With every slot taken, the weakest equipped pet makes room and is returned.
    BagPet Equip(DataPetType& pet, int slots);

private:
    const PetAsset* AssetOf(const DataPetType& pet) const;
    void RefreshBonuses();

    const PetListAsset* _catalogue;
};
