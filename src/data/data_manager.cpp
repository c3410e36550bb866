/*
 * Prepares the catalogues and keeps the bag of companion pets in step with its saved JSON. The
 * operations here that change the bag end in SortBestPet, which sorts first, then saves, then
 * raises the signal, so listeners see the order that was stored. Loading replaces the bag without
 * raising that signal.
 */
#include "data/data_manager.h"

#include <algorithm>

#include "data/item_events.h"
#include "data/saves/key_pref.h"
#include "data/saves/pref.h"

namespace {

/// Keeps a bag that cannot be read from being lost when the next change is saved.
constexpr std::string_view kUnreadableBagKey = "CompanionPetBagJson.unreadable";

// Skips null catalogues, so a map may leave out those it does not need. The comma fold runs them
// from left to right.
template <class... Catalogues>
void InitEach(Catalogues*... catalogues) {
    ((catalogues ? catalogues->Init() : void()), ...);
}

}  // namespace

void DataManager::OnCreate() {
    SceneSingleton::OnCreate();
    Init();
}

void DataManager::Init() {
    InitEach(settings.model, settings.wing, settings.jumpPowerUpgrade, settings.evoPet, settings.shoe,
             settings.companionPetList, settings.collect, settings.keyboard);
    // Comes last because the bag is built on the pet catalogue, which has just been initialised.
    LoadCompanionPetBag();
}

const PetAsset* DataManager::GetPetAsset(int id) const {
    return settings.companionPetList ? settings.companionPetList->GetPetAssetById(id) : nullptr;
}

int DataManager::GetCompanionCoinBonusSumEquipped() const {
    // Cuts off the fraction before converting, so a bonus of 2.9 adds 2 coins, not 3.
    return RoundToInt(std::trunc(_ownedCompanionPets.EquippedGoldBonus()));
}

BagPet DataManager::AddCompanionPetCopy(int petId) {
    if (_ownedCompanionPets.Count() >= Pref::MaxSlotPetBag()) return nullptr;
    // The new pet is shared: the caller gets the same object that the bag holds, not a copy.
    BagPet pet = std::make_shared<DataPetType>(DataPetType{.id = petId});
    AddPet(pet);
    // Raised after AddPet has stored and saved the pet, so a listener that checks
    // IsCompanionPetOwned finds it.
    CompanionPetBagEvents::RaisePetOwnedStateChanged(petId);
    return pet;
}

void DataManager::AddPet(BagPet pet) {
    // There is no slot check here; AddCompanionPetCopy makes it beforehand. A null pet adds
    // nothing, but the bag is still sorted, saved and announced.
    if (pet) _ownedCompanionPets.listPetType.push_back(std::move(pet));
    SortBestPet();
}

// A copy, so that a pet from the list itself can be passed: erasing would move other pets over the one compared with.
void DataManager::RemovePet(BagPet pet) {  // NOLINT(performance-unnecessary-value-param)
    std::erase(_ownedCompanionPets.listPetType, pet);
    SortBestPet();
}

BagPet DataManager::TryEquipCompanionPet(BagPet pet) {
    const auto& bag = _ownedCompanionPets.listPetType;
    // Compares pointers, not ids. A pet object from outside the bag is swapped for the bag's own
    // entry of that id, since marking the outsider would not be saved.
    if (pet && std::find(bag.begin(), bag.end(), pet) == bag.end()) pet = _ownedCompanionPets.FindById(pet->id);
    // Null is also the answer when a pet was equipped without replacing another, so it does not
    // tell the caller whether anything changed.
    if (!pet || pet->isUse) return nullptr;
    BagPet replaced = _ownedCompanionPets.Equip(*pet, Pref::CompanionPetEquipSlots());
    SortBestPet();
    return replaced;
}

void DataManager::EquipBestCompanionPets() {
    if (_ownedCompanionPets.Count() == 0) return;
    _ownedCompanionPets.EquipBest(Pref::CompanionPetEquipSlots());
    SortBestPet();
}

void DataManager::SetCompanionPetEquipped(int id, bool equipped) {
    for (const BagPet& pet : _ownedCompanionPets.listPetType) {
        if (pet->id == id) pet->isUse = equipped;
    }
    SortBestPet();
}

void DataManager::SortBestPet() {
    _ownedCompanionPets.Sort();
    SaveCompanionPetBag();
    companionPetsChanged.Raise();
}

void DataManager::LoadCompanionPetBag() {
    // Resets the bag first, so missing or unreadable text leaves a new one tied to the catalogue
    // instead of the previous contents.
    _ownedCompanionPets = PetList(settings.companionPetList);
    const std::string text = Preferences::GetString(KeyPref::COMPANION_PET_BAG_JSON);
    if (text.empty()) return;

    Result<PetList> saved = PetList::FromJson(text, settings.companionPetList);
    if (saved) {
        _ownedCompanionPets = std::move(*saved);
    } else {
        Log::Warning("Companion pet bag JSON load failed: {}", saved.Error());
        Preferences::SetString(kUnreadableBagKey, text);
    }
}

void DataManager::SaveCompanionPetBag() {
    Preferences::SetString(KeyPref::COMPANION_PET_BAG_JSON, _ownedCompanionPets.ToJson());
    Preferences::Flush();
}
