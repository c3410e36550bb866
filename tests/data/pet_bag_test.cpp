/*
 * Checks the bag of companion pets kept by DataManager: equipping, adding, removing, the bonus on
 * pickups, and loading and saving. The bag is stored as JSON in Preferences, so EnterMap, which
 * loads a new scene with a new manager, shows what survives. Contents turns the bag into a short
 * string that also proves its order.
 */
#include "data/data_manager.h"
#include "data/item_events.h"
#include "data/saves/key_pref.h"
#include "data/saves/pref.h"
#include "support/engine_test.h"

namespace {

class PetBagTest : public EngineTest {
protected:
    /// The data manager of a new scene.
    DataManager& EnterMap() {
        // The manager gets a pointer to the fixture's catalogue, which outlives the scene.
        LoadScene([this](Scene& scene) { scene.Add("Data").Add<DataManager>({.companionPetList = &pets}); });
        return DataManager::Instance();
    }

    /// The ids in bag order, the equipped ones starred.
    static std::string Contents(DataManager& data) {
        std::string text;
        for (const BagPet& pet : data.OwnedPets().listPetType)
            text += fmt::format("{}{} ", pet->id, pet->isUse ? "*" : "");
        return text;
    }

    static std::string Saved() { return Preferences::GetString(KeyPref::COMPANION_PET_BAG_JSON); }

    PetListAsset pets{{{.id = 1, .goldBonus = 5},
                       {.id = 2, .goldBonus = 5},
                       {.id = 3, .goldBonus = 1.5},
                       {.id = 4, .goldBonus = 9},
                       {.id = 5, .goldBonus = 2}}};
};

TEST_F(PetBagTest, TheBestPetsAreEquippedAndTheWeakestMakesRoom) {
    DataManager& data = EnterMap();
    for (const int id : {1, 2, 3, 4}) data.TryAddCompanionPetFromGacha(id);
    Pref::SetCompanionPetEquipSlots(2);
    data.EquipBestCompanionPets();
    // The bonuses are 5, 5, 1.5 and 9. Pet 4 comes first, the tie between 1 and 2 goes to 2, and
    // equipped pets stand in front.
    EXPECT_EQ(Contents(data), "4* 2* 1 3 ");

    Pref::SetCompanionPetEquipSlots(3);
    // Null means nobody was displaced, as the third slot was free.
    EXPECT_EQ(data.UsePetReturn(data.OwnedPets().FindById(1)), nullptr);
    // This object is not the one in the bag, so it is matched by id. The slots are full, and 2
    // gives way although 3 has the lower bonus.
    EXPECT_EQ(data.UsePetReturn(std::make_shared<DataPetType>(DataPetType{.id = 3}))->id, 2);
    EXPECT_EQ(Contents(EnterMap()), "4* 1* 3* 2 ");
}

TEST_F(PetBagTest, CopiesAreSeparateAndAFullBagRefusesSilently) {
    DataManager& data = EnterMap();
    int added = 0, redrawn = 0;
    CompanionPetBagEvents::PetOwnedStateChanged().Connect(data, [&](int) { ++added; });
    data.companionPetsChanged.Connect(data, [&] { ++redrawn; });
    Pref::SetMaxSlotPetBag(2);
    const BagPet first = data.AddCompanionPetCopy(3), second = data.AddCompanionPetCopy(3);
    EXPECT_FALSE(data.TryAddCompanionPetFromGacha(4));
    EXPECT_EQ(added, 2);
    // The refused third pet raises neither event.
    EXPECT_EQ(redrawn, 2);

    data.UsePet(second);
    // Both copies have id 3, so they must be told apart by object; by id, the equipped one might
    // go.
    data.RemovePet(first);
    EXPECT_EQ(Saved(), R"({"ListPetType":[{"ID":3,"GoldBonus":1.5,"IsUse":true}]})");
}

TEST_F(PetBagTest, OnlyEquippedPetsOfTheCatalogueAddToAPickup) {
    Preferences::SetString(KeyPref::COMPANION_PET_BAG_JSON, R"({"ListPetType": [{"ID": 3, "IsUse": true}, {"ID": 4},
        {"ID": 5, "GoldBonus": 70, "IsUse": true, "Extra": 1}, {"ID": 99, "GoldBonus": 70, "IsUse": true}]})");
    EXPECT_EQ(Contents(EnterMap()), "3* 4 5* 99* ");
    Pref::AddGameCoinFromPickup(-3);
    // The catalogue gives pet 3 a bonus of 1.5 and pet 5 one of 2, so 3.5 becomes 3 and the
    // negative amount takes nothing away. The saved 70s, the unequipped 4 and the unlisted 99 do
    // not count.
    EXPECT_EQ(Pref::GameCoin(), 3);
}

TEST_F(PetBagTest, AnUnreadableBagIsKeptBeforeItIsOverwritten) {
    for (const char* text : {R"({"ListPetType":[{"ID":4)", R"({"ListPetType":7})", "[]"}) {
        Preferences::SetString(KeyPref::COMPANION_PET_BAG_JSON, text);
        // Loading fails and leaves an empty bag, and adding a pet then saves over the old text.
        // The copy under the second key has to exist by then.
        EnterMap().TryAddCompanionPetFromGacha(1);
        EXPECT_EQ(log.TakeWarnings("Companion pet bag JSON load failed: "), 1);
        EXPECT_EQ(Contents(EnterMap()), "1 ");
        EXPECT_EQ(Preferences::GetString("CompanionPetBagJson.unreadable"), text);
    }
}

}  // namespace
