/*
 * Runs the egg, shoe and stair shops and the pet bag in a small jump-mode course built just for
 * these tests. Moving the player onto a stand opens its popup; taps then pay in coins or adverts,
 * and the results are read from the preferences, the bag and the catalogue entries. Several tests
 * relaunch the game to see what was really saved. Others close an advert, move to another stand or
 * item, and only then report the reward, which must still count for the item that asked for it.
 */
#include "content/courses/zones/shop_stands.h"
#include "content/screens/map_screens.h"
#include "data/catalogues/stair_so.h"
#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "engine/canvas/image.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"
#include "support/player_test.h"
#include "ui/pets/egg_shop.h"
#include "ui/pets/ui_egg_open.h"

namespace {

using ::testing::AnyOf;
using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;

// The middle of the row of three. The stand at index 1 is here, and the one at index 2 is
// kEggSpacing to its right.
constexpr Vec3 kEggs{0, 0, 10};
constexpr float kEggSpacing = 4.2f;
constexpr Vec3 kShoes{-10, 0, 0};
constexpr Vec3 kStairShop{10, 0, 0};
constexpr Vec3 kSecondStairShop{10, 0, -12};
constexpr Vec3 kStairFoot{20, 0, 0};
// The way from the foot of the stair to its top: 10 up over 20 forward.
constexpr Vec3 kStairSlope{0, 10, 20};

/// A plain ramp up from kStairFoot, standing in for the stair that the shop sells.
SceneObject& Ramp(SceneObject& root) {
    SceneObject& stair = root.AddChild("Stair", kStairFoot);
    // The box is centred halfway up and turned so that its length, about 22.4, runs along the
    // slope. Shifting it down by 0.2, half its thickness, puts the walking surface on the line
    // from foot to top.
    stair.AddChild("Ramp", kStairSlope / 2.0f)
        .SetLocalRotation(LookRotation(kStairSlope))
        .SetLayer(Layers::kGround)
        .Add<Collider>(Shape::Box({3, 0.4f, glm::length(kStairSlope)}, -kUp * 0.2f));
    return stair;
}

class PetsAndShoesTest : public PlayerTest {
protected:
    // The first stair shop sells stair 1, which is the ramp. The second sells stair 0 with an
    // empty object as its stair, as no test walks up that one.
    PetsAndShoesTest() {
        Start({.mode = GamePlayRoomMode::JumpEvolution, .build = [](MapScene& map) {
                   SceneObject& root = *map.course.root;
                   Zones::EggStands(root, kEggs, kEggSpacing);
                   Zones::ShoeShop(root, kShoes);
                   Zones::StairShop(root, kStairShop, 1, Ramp(root));
                   Zones::StairShop(root, kSecondStairShop, 0, root.AddChild("SecondStair"));
                   Screens::AddMapScreens(map);
               }});
    }

    void Tap(std::string_view name) {
        game->TapWhenShown(name);
        game->Wait(0.4);
    }
    // Half a second on the stand is enough for its shop to open.
    void Visit(Vec3 stand) {
        game->Place(stand);
        game->Wait(0.5);
    }
    static PetList& Bag() { return DataManager::Instance().OwnedPets(); }
    // Lists the pet ids in the order of the bag, with a star after those being worn, as in "12*".
    // Comparing the whole list checks order and equipment at once.
    static std::vector<std::string> BagContents() {
        std::vector<std::string> pets;
        for (const BagPet& pet : Bag().listPetType) pets.push_back(std::to_string(pet->id) + (pet->isUse ? "*" : ""));
        return pets;
    }
};

TEST_F(PetsAndShoesTest, AnEggCostsItsCoinsAndItsPetIsWornAndKept) {
    Visit(kEggs);
    EggShop& stand = *Scenes::FindAll<EggShop>()[1];
    // The first price is one more than a 32-bit int can hold and gets a message of its own. The
    // second is just half a coin more than the player has.
    for (const auto& [price, message] :
         {std::pair{"2147483648", "Giá quá lớn cho xu hiện tại."}, {"100", "Not enough coin!"}}) {
        // With a single pet in the list, the outcome of hatching is certain.
        stand.Init({.coinString = price, .petList = {{7, 1}}});
        Pref::SetGameCoin(99.5f);
        Tap("EggShop/Coin");
        EXPECT_THAT(game->Texts(), Contains(message));
        // The toast drops a message while it shows another, so the first has to be gone before the
        // next is expected.
        game->Wait(2);
    }

    Pref::SetGameCoin(130);
    Tap("EggShop/Coin");
    EXPECT_EQ(Pref::GameCoin(), 30);
    Tap("EggReward/Close");
    EXPECT_TRUE(game->ShowsText("Waddle"));
    Tap("EggShop/Close");
    EXPECT_TRUE(game->HasButton("Hud/Pets"));
    // After a new start the bag can only come from what was saved.
    Relaunch();
    EXPECT_THAT(BagContents(), ElementsAre("7*"));
}

TEST_F(PetsAndShoesTest, EggsPaidForAreInTheBagEvenIfTheGameClosesWhileTheyShake) {
    // Room for every egg of this test, so that none is turned into cups.
    Pref::SetMaxSlotPetBag(10);
    Visit(kEggs);
    Scenes::FindAll<EggShop>()[1]->Init({.coinString = "100", .petList = {{7, 1}}});
    Pref::SetGameCoin(130);
    Tap("EggShop/Coin");
    // The tap leaves only 0.4 seconds, so the game closes during the animation. The coins are
    // spent by then, so the pet must already be saved too.
    Relaunch();
    EXPECT_EQ(Pref::GameCoin(), 30);
    EXPECT_THAT(BagContents(), ElementsAre("7*"));

    Visit(kEggs);
    Tap("EggShop/Advert");
    Tap("EggShop/Advert");
    Relaunch();
    // One pet from the coins and three from the two adverts. The advert count must have been saved
    // as used up too, so the stand starts again at 0/2.
    EXPECT_EQ(Bag().Count(), 4);
    Visit(kEggs);
    EXPECT_THAT(game->Texts(), Contains("0/2"));
}

TEST_F(PetsAndShoesTest, TheStandsStandInARowCentredOnItsPlaceAndEachOpensItsOwnEgg) {
    // The eggs ask for one, two and three adverts, cheapest on the left.
    for (int stand = 0; stand < 3; ++stand) {
        // The factors -1, 0 and 1 give the left, middle and right stand.
        Visit(kEggs + kRight * kEggSpacing * static_cast<float>(stand - 1));
        EXPECT_THAT(game->Texts(), Contains(fmt::format("0/{}", stand + 1))) << stand;
        Tap("EggShop/Close");
    }
}

TEST_F(PetsAndShoesTest, AnEggListsOnlyThePetsThatTheCatalogueKnows) {
    const std::vector<EggShop*> stands = Scenes::FindAll<EggShop>();
    stands[1]->Init({.coinString = "100", .petList = {{7, 60}, {8, 40}}});
    Visit(kEggs);
    EXPECT_THAT(game->Texts(), IsSupersetOf({"Waddle", "60%", "Hoot", "40%"}));
    Tap("EggShop/Close");

    // The same cells are filled again for another egg, whose first pet is one that this game does not have.
    stands[2]->Init({.coinString = "100", .petList = {{999, 30}, {8, 70}}});
    Visit(kEggs + kRight * kEggSpacing);
    EXPECT_THAT(game->Texts(), Contains("70%"));
    // Neither the unknown pet's 30% nor anything of the egg shown before may be left in the cells.
    EXPECT_THAT(game->Texts(), Not(AnyOf(Contains("Waddle"), Contains("60%"), Contains("30%"))));
}

TEST_F(PetsAndShoesTest, APetWithoutAPictureLeavesNoneOfAnothersInItsCell) {
    auto& picture = Scenes::Current().Root().AddChild("Avatar").Add<Image>();
    const PetView view{.avatar = picture};
    const PetAsset& pictured = *DataManager::Instance().GetPetAsset(0);
    for (const std::string path : {"", "pets/nowhere/icon"}) {
        // Each round first puts a real picture in the cell, so that there is something to clear.
        view.Show(pictured);
        ASSERT_TRUE(picture.GetSprite());
        view.Show(PetAsset{.id = 99, .avatar = {path}, .name = "Stray"});
        EXPECT_FALSE(picture.GetSprite()) << path;
    }
}

TEST_F(PetsAndShoesTest, AdvertsHatchThreeEggsAndAFullBagPaysCups) {
    // The first of the three eggs takes the only slot, and the other two are paid out as 50 cups
    // together.
    Pref::SetMaxSlotPetBag(1);
    Visit(kEggs);
    Tap("EggShop/Advert");
    EXPECT_THAT(game->Texts(), Contains("1/2"));
    EXPECT_EQ(Bag().Count(), 0);
    // Fewer egg pictures than eggs: those there are are shown, and every egg still hatches.
    std::vector<Ref<Image>>& eggs = Scenes::FindFirst<UIEggOpen>(Inactive::Include)->settings.imgEggs;
    eggs.resize(1);
    Tap("EggShop/Advert");
    EXPECT_TRUE(eggs[0]->Object().IsActive());
    EXPECT_TRUE(game->WaitUntil([&] { return game->ShowsText("Bag full! +50 cups"); }));
    EXPECT_EQ(Pref::EvoCupCount(), 50);
    EXPECT_EQ(Bag().Count(), 1);

    Tap("EggReward/Close");
    // The bag is full now, so this tap must not play an advert: the count stays at 0/2 and the
    // record holds just the two shown earlier.
    Tap("EggShop/Advert");
    EXPECT_THAT(game->Texts(), Contains("0/2"));
    EXPECT_THAT(Ads().RecordOf(AdFormat::Rewarded).placementsShown, ElementsAre("btn_buy_egg_1", "btn_buy_egg_1"));
}

TEST_F(PetsAndShoesTest, AnEggsAdvertWhoseRewardComesLateCountsAtItsOwnStand) {
    const std::vector<EggShop*> stands = Scenes::FindAll<EggShop>();
    Ads().ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::StaysOpen;
    // Each stand hatches a pet of its own, so that the eggs opened show whose they are.
    stands[1]->Init({.coinString = "100", .adsCost = stands[1]->AdsRequire(), .petList = {{7, 1}}});
    stands[2]->Init({.coinString = "100", .adsCost = stands[2]->AdsRequire(), .petList = {{12, 1}}});
    for (const bool pays : {false, true}) {
        Visit(kEggs);
        Tap("EggShop/Advert");
        Ads().Close(AdFormat::Rewarded, false);
        game->Wait(0.2);
        // Off to the next stand before the reward comes in.
        Tap("EggShop/Close");
        Visit(kEggs + Vec3(kEggSpacing, 0, 0));
        ASSERT_TRUE(Scenes::FindFirst<UIEggOpen>(Inactive::Include)->settings.objPopupShop->IsActive());
        Ads().Report(AdEvent::RewardReceived, AdFormat::Rewarded);
        game->Wait(0.2);
        // The first reward makes it one advert of two and hatches nothing. The second completes
        // the price: three eggs open and the count returns to 0. The stand whose popup is open
        // stays at 0 in both rounds.
        EXPECT_EQ(stands[1]->AmountAdsView(), pays ? 0 : 1);
        EXPECT_EQ(stands[2]->AmountAdsView(), 0);
        EXPECT_EQ(Bag().Count(), pays ? 3 : 0);
        EXPECT_THAT(BagContents(), Each(StartsWith("7")));
        if (!pays) Tap("EggShop/Close");
    }
}

TEST_F(PetsAndShoesTest, TheBagsSelectionFollowsItsPetThroughEverySort) {
    Pref::SetCompanionPetEquipSlots(1);
    for (const int id : {0, 6, 12}) DataManager::Instance().AddCompanionPetCopy(id);
    Tap("Hud/Pets");
    EXPECT_EQ(Time::Scale(), 0);
    // The third cell holds pet 0. Equipping moves it to the front, and the later sort by Best
    // moves it to the end; the selection must stay with the pet and not with the cell.
    Tap("PetBag/Pet#3");
    Tap("PetBag/Equip");
    EXPECT_THAT(BagContents(), ElementsAre("0*", "12", "6"));
    // With a second slot, Best can wear both 12 and 6, which leaves pet 0 unworn.
    Tap("PetBag/BuySlot");
    Tap("PetBag/Best");
    EXPECT_THAT(BagContents(), ElementsAre("12*", "6*", "0"));
    EXPECT_TRUE(game->ShowsText("Biscuit"));

    // The first answer must delete nothing, or the second would take another pet and leave fewer
    // than two.
    for (const char* answer : {"PetBag/Confirm/Close", "PetBag/Confirm/Delete"}) {
        Tap("PetBag/Delete");
        Tap(answer);
    }
    EXPECT_THAT(BagContents(), ElementsAre("12*", "6*"));
    EXPECT_FALSE(game->HasButton("PetBag/Confirm/Delete")) << "the confirmation closes after a deletion";
    Tap("PetBag/Pet");
    Tap("PetBag/Unequip");
    EXPECT_THAT(BagContents(), ElementsAre("6*", "12"));
    Tap("PetBag/Close");
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PetsAndShoesTest, ShoesAreBoughtInOrderForCoinsOrAdverts) {
    const std::vector<ShoeData>& shoes = DataManager::Instance().Shoe()->Entries();
    Visit(kShoes);
    EXPECT_FALSE(Session().IsPlaying());
    // Shoe 1 can't be bought while shoe 0 isn't owned, so it has no Buy button.
    Tap("ShoeShop/Shoe1");
    EXPECT_FALSE(game->HasButton("ShoeShop/Buy"));

    Tap("ShoeShop/Shoe0");
    Pref::SetGameCoin(shoes[0].coinPrice - 1);
    Tap("ShoeShop/Buy");
    EXPECT_FALSE(shoes[0].IsBuy());
    // Exactly the price of both shoes and 5 more, so the 5 left over show that each was charged
    // once.
    Pref::SetGameCoin(shoes[0].coinPrice + shoes[1].coinPrice + 5);
    for (const char* button : {"ShoeShop/Buy", "ShoeShop/Shoe1", "ShoeShop/Buy"}) Tap(button);
    EXPECT_EQ(Pref::GameCoin(), 5);
    EXPECT_EQ(Pref::IDModel_JumpEvoLegs(), 1);
    Tap("ShoeShop/Close");
    EXPECT_TRUE(Session().IsPlaying());

    // Shoe 6 only comes up for sale once the one before it is owned.
    shoes[5].SetIsBuy(true);
    for (const char* button : {"Hud/Shoes", "ShoeShop/Shoe6", "ShoeShop/Advert"}) Tap(button);
    EXPECT_THAT(game->Texts(), Contains("1/2"));
    Tap("ShoeShop/Advert");
    EXPECT_EQ(Pref::IDModel_JumpEvoLegs(), 6);
    for (const char* button : {"ShoeShop/Shoe0", "ShoeShop/Equip"}) Tap(button);
    EXPECT_EQ(Pref::IDModel_JumpEvoLegs(), 0);
}

TEST_F(PetsAndShoesTest, AShoesAdvertWhoseRewardComesLatePaysForThatShoe) {
    const ShoeData& shoe = DataManager::Instance().Shoe()->Entries()[6];
    DataManager::Instance().Shoe()->Entries()[5].SetIsBuy(true);
    Ads().ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::StaysOpen;
    Visit(kShoes);
    // The reward arrives once the advert has closed, after another shoe was chosen or the shop was opened again.
    for (const std::vector<const char*>& meanwhile :
         {std::vector{"ShoeShop/Shoe0"}, std::vector{"ShoeShop/Close", "Hud/Shoes"}}) {
        Tap("ShoeShop/Shoe6");
        Tap("ShoeShop/Advert");
        Ads().Close(AdFormat::Rewarded, false);
        game->Wait(0.2);
        for (const char* button : meanwhile) Tap(button);
        Ads().Report(AdEvent::RewardReceived, AdFormat::Rewarded);
        game->Wait(0.2);
    }
    EXPECT_EQ(shoe.CurrentWalkAds(), 2);
    EXPECT_TRUE(shoe.IsBuy());
    EXPECT_EQ(Pref::IDModel_JumpEvoLegs(), 6);
    EXPECT_FALSE(DataManager::Instance().Shoe()->Entries()[0].IsBuy());
}

TEST_F(PetsAndShoesTest, AStairIsPaidForOnceAndCanThenBeWalkedUp) {
    const StairSO& stair = *Resources::Find<StairList>(StairList::kResource)->GetStairById(1);
    Visit(kStairShop);
    // There are no coins for the first tap, and the advert pays only half of the price, so the
    // stair isn't sold yet.
    for (const char* button : {"Stair/Coin", "Stair/Advert", "Stair/Close"}) Tap(button);
    EXPECT_FALSE(stair.IsBuy());

    // Three times the price, so that a second charge would show in what is left.
    Pref::SetGameCoin(3 * stair.priceCoin);
    Visit(kStairShop - 5.0f * kForward);
    Tap("StairShop/Buy");
    EXPECT_THAT(game->Texts(), Contains("1/2"));
    Tap("Stair/Coin");
    EXPECT_EQ(Pref::GameCoin(), 2 * stair.priceCoin);

    // Starts one step before the foot and walks forward. Rising above 9.5 of the ramp's 10 means
    // that the bought stair is there and solid.
    Visit(kStairFoot - kForward);
    game->Key("W", true);
    EXPECT_TRUE(game->WaitUntil([] { return Position().y > 9.5f; }));
}

TEST_F(PetsAndShoesTest, AStairsAdvertWhoseRewardComesLateCountsForItsOwnStair) {
    const StairList& stairs = *Resources::Find<StairList>(StairList::kResource);
    const StairSO& first = *stairs.GetStairById(1);
    // One advert buys it, so a reward that went astray would buy it and close its popup.
    const StairSO& second = *stairs.GetStairById(0);
    Ads().ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::StaysOpen;
    for (const bool pays : {false, true}) {
        Visit(kStairShop);
        Tap("Stair/Advert");
        Ads().Close(AdFormat::Rewarded, false);
        game->Wait(0.2);
        // Off to the other stair before the reward comes in.
        Tap("Stair/Close");
        Visit(kSecondStairShop);
        ASSERT_TRUE(game->HasButton("Stair/Advert"));
        Ads().Report(AdEvent::RewardReceived, AdFormat::Rewarded);
        game->Wait(0.2);
        // Stair 1 costs two adverts: the first round leaves it at one and unsold, and the second
        // buys it.
        EXPECT_EQ(first.CurrentAds(), pays ? 2 : 1);
        EXPECT_EQ(first.IsBuy(), pays);
        EXPECT_EQ(second.CurrentAds(), 0);
        EXPECT_FALSE(second.IsBuy());
        // The popup now open belongs to the other stair, so it must stay open with its own count
        // still at nothing.
        EXPECT_TRUE(game->HasButton("Stair/Advert"));
        EXPECT_THAT(game->Texts(), Contains("0/1"));
        Tap("Stair/Close");
    }
}

}  // namespace
