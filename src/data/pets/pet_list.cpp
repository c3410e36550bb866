/*
 * Loads, saves, ranks and equips the pets of one bag. The lists handed out hold the same shared
 * entries as the bag, so changing isUse through one of them changes the bag too. Where the
 * catalogue knows a pet, its bonus replaces the stored one before anything is ranked; other pets
 * keep the bonus they were loaded with.
 */
#include "data/pets/pet_list.h"

#include <algorithm>
#include <tuple>

#include "engine/core/json.h"

// One malformed entry fails the whole load, so a caller never receives a partly read bag. A null
// list passes the check.
Result<PetList> PetList::FromJson(std::string_view text, const PetListAsset* catalogue) {
    const Result<Json> document = Json::Parse(text);
    if (!document) return Failure{document.Error()};
    const Json& entries = (*document)["ListPetType"];
    if (!document->IsObject() || !(entries.IsArray() || entries.IsNull())) return Failure{"not a list of pets"};

    PetList bag(catalogue);
    for (const Json& entry : entries.Items()) {
        if (!entry.IsObject()) return Failure{"an entry is not a pet"};
        const DataPetType pet{entry["ID"].AsInt(), entry["GoldBonus"].AsDouble(), entry["IsUse"].AsBool()};
        // A separate object for each entry lets two pets with the same id be equipped
        // independently.
        bag.listPetType.push_back(std::make_shared<DataPetType>(pet));
    }
    return bag;
}

std::string PetList::ToJson() const {
    Json::Array entries;
    for (const BagPet& pet : listPetType) {
        entries.push_back(Json().Set("ID", pet->id).Set("GoldBonus", pet->goldBonus).Set("IsUse", pet->isUse));
    }
    return Json().Set("ListPetType", std::move(entries)).Dump();
}

BagPet PetList::FindById(int id) const {
    for (const BagPet& pet : listPetType) {
        if (pet->id == id) return pet;
    }
    return nullptr;
}

std::vector<BagPet> PetList::GetEquippedPets() const {
    std::vector<BagPet> equipped = listPetType;
    std::erase_if(equipped, [](const BagPet& pet) { return !pet->isUse; });
    return equipped;
}

std::vector<const PetAsset*> PetList::GetEquippedPetAssets() const {
    std::vector<const PetAsset*> assets;
    for (const BagPet& pet : listPetType) {
        if (const PetAsset* asset = AssetOf(*pet); asset && pet->isUse) assets.push_back(asset);
    }
    return assets;
}

double PetList::EquippedGoldBonus() const {
    double sum = 0;
    // Adds the catalogue's bonuses rather than the stored ones, so an equipped pet that the
    // catalogue lacks counts for nothing.
    for (const PetAsset* asset : GetEquippedPetAssets()) sum += asset->goldBonus;
    return sum;
}

void PetList::Sort() {
    if (!_catalogue) return;
    RefreshBonuses();
    std::stable_sort(listPetType.begin(), listPetType.end(), [](const BagPet& a, const BagPet& b) {
        return std::tie(a->isUse, a->goldBonus) > std::tie(b->isUse, b->goldBonus);
    });
}

// Ranks a copy, so the bag keeps its order. With 2 slots and bonuses 5, 9, 5 for ids 1, 2, 3, the
// ranking is 2, 3, 1 and pet 1 is unequipped. With 0 slots every pet is.
void PetList::EquipBest(int slots) {
    RefreshBonuses();
    std::vector<BagPet> ranked = listPetType;
    std::stable_sort(ranked.begin(), ranked.end(), [](const BagPet& a, const BagPet& b) {
        return std::tie(a->goldBonus, a->id) > std::tie(b->goldBonus, b->id);
    });
    int rank = 0;
    for (const BagPet& pet : ranked) pet->isUse = rank++ < slots;
}

BagPet PetList::Equip(DataPetType& pet, int slots) {
    RefreshBonuses();
    // Taken before the flag is set, so a pet that was not yet equipped cannot be picked as the
    // weakest.
    const std::vector<BagPet> equipped = GetEquippedPets();
    pet.isUse = true;
    if (equipped.empty() || std::ssize(equipped) < slots) return nullptr;
    // Among equal bonuses this picks the earliest in the bag.
    BagPet weakest = *std::min_element(equipped.begin(), equipped.end(),
                                       [](const BagPet& a, const BagPet& b) { return a->goldBonus < b->goldBonus; });
    weakest->isUse = false;
    return weakest;
}

const PetAsset* PetList::AssetOf(const DataPetType& pet) const {
    return _catalogue ? _catalogue->GetPetAssetById(pet.id) : nullptr;
}

void PetList::RefreshBonuses() {
    for (const BagPet& pet : listPetType) {
        if (const PetAsset* asset = AssetOf(*pet)) pet->goldBonus = asset->goldBonus;
    }
}
