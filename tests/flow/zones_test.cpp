/*
 * Checks the zones that fill a bar while the player stands in them, show an advert when it is full
 * and count that advert towards a skin, wing, shoe or pet. The count is kept with the item and not
 * in the zone, so the shop and the zone have to agree, and shop events or switching the zone on
 * bring its sign up to date. Tests visit a zone at kSpot and read it through Sign and Bar. A new
 * advert needs a new entry, which is why StandAt(kAway) comes between stays.
 */
#include "content/courses/zones/zones.h"

#include "data/item_events.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/graphics/screen.h"
#include "flow/triggers/trigger_model_manager.h"
#include "flow/zones/auto_fill_trigger.h"
#include "flow/zones/evo_pet_trigger.h"
#include "flow/zones/model_trigger.h"
#include "flow/zones/pet_trigger.h"
#include "flow/zones/shoe_trigger.h"
#include "flow/zones/wing_trigger.h"
#include "player/body/model_manager.h"
#include "support/rewards_test.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using Outcome = ScriptedAdNetwork::Outcome;

constexpr int kDearSkin = 4;  // Three adverts.

class ZoneTest : public RewardsTest {
protected:
    void StartWithSkinZone(Setup setup = {}) {
        // Asks for one particular skin, so that its price and the counter are known beforehand.
        StartWith([](SceneObject& course) { Zones::Skin(course, kSpot, kDearSkin); }, std::move(setup));
    }

    /// The counter, or "owned", or "shut".
    template <class Zone>
    static std::string Sign() {
        const ZonePanel& panel = The<Zone>().settings.panel;
        // Looked at first, so an owned item reads as "owned" whatever the main part of the panel
        // shows.
        if (panel.owned->IsActive()) return "owned";
        return panel.mainUI->IsActive() ? panel.txtAds->Text() : "shut";
    }
    static float Bar() { return The<ModelTrigger>().settings.panel.fill->FillAmount(); }

    /// Where a finger presses that button, from the top left; the button must be listed.
    Vec2 PointOn(std::string_view name) {
        const auto buttons = game->Buttons();
        const auto button = std::ranges::find(buttons, name, &Pressable::name);
        if (button == buttons.end()) throw DriverError(fmt::format("no button {}", name));
        // The list of buttons measures y from the bottom and touches measure it from the top: on a
        // screen 1080 high, y = 200 becomes 880.
        return {button->point.x, Screen::Size().y - button->point.y};
    }
    void Hold(std::string_view name, double seconds) {
        // Fixed before the press, so the finger lifts where it went down even if the sign has
        // moved on the screen.
        const Vec2 point = PointOn(name);
        game->Touch(1, GameDriver::Finger::Down, point);
        game->Wait(seconds);
        game->Touch(1, GameDriver::Finger::Up, point);
    }
};

TEST_F(ZoneTest, EachEntryCountsOneAdvertAndTheSkinIsThenWornForGood) {
    StartWithSkinZone();
    EXPECT_EQ(Sign<ModelTrigger>(), "0/3");
    // Four seconds are enough to fill the bar several times, yet one entry may count one advert
    // only.
    StandAt(kSpot, 4);
    EXPECT_EQ(Sign<ModelTrigger>(), "1/3");
    EXPECT_THAT(AdvertsShown(), ElementsAre("popup_shop_walk"));
    EXPECT_EQ(Bar(), 1) << "the bar stays full while the player stays";

    StandAt(kAway, 0.2);
    Visit(2);
    EXPECT_EQ(Sign<ModelTrigger>(), "owned");
    EXPECT_EQ(Player().Model()->Id(), kDearSkin);

    Player().ChangeModel(0);
    // An owned skin costs nothing more: the number of adverts stays at three.
    Visit();
    EXPECT_THAT(AdvertsShown(), SizeIs(3));

    Relaunch();
    EXPECT_EQ(Player().Model()->Id(), kDearSkin);
    // The course still asks for the same skin after the relaunch, but the zone picks another
    // because that one is owned.
    EXPECT_NE(The<ModelTrigger>().ID(), kDearSkin) << "a zone whose skin is owned offers another";
    EXPECT_NE(Sign<ModelTrigger>(), "owned");
}

TEST_F(ZoneTest, TheBarWaitsThroughAPauseAndEmptiesOnLeavingOrLettingGo) {
    StartWithSkinZone();
    StandAt(kSpot, 0.3);
    Time::SetScale(0);
    game->Wait(2);
    // A bar at about 0.6 after 0.3 s takes about half a second to fill. The 2 s of the pause must
    // add nothing, though they would fill it.
    EXPECT_NEAR(Bar(), 0.6f, 0.1f);
    Time::SetScale(1);
    StandAt(kAway, 1);
    EXPECT_EQ(Bar(), 0);

    // Let go at 0.3 s, before the bar is full, so it drains again and no advert is shown.
    Hold("SkinZone/Get", 0.3);
    game->Wait(1);
    EXPECT_EQ(Bar(), 0);
    EXPECT_THAT(AdvertsShown(), IsEmpty());

    // Holding the button fills the bar without the player being in the zone.
    Hold("SkinZone/Get", 2);
    EXPECT_EQ(Sign<ModelTrigger>(), "1/3");

    // This stay brings the second advert. The short press that follows empties nothing for good:
    // the player is still inside, so the bar fills and the third advert completes the price.
    StandAt(kSpot, 2);
    Hold("SkinZone/Get", 0.1);
    game->Wait(1);
    EXPECT_EQ(Sign<ModelTrigger>(), "owned") << "letting go inside the zone lets the bar fill";
}

TEST_F(ZoneTest, AFingerThatTheButtonSlidesAwayFromLetsGoOfIt) {
    StartWithSkinZone();
    // Taken before the player moves, since the button is somewhere else on the screen afterwards.
    const Vec2 point = PointOn("SkinZone/Get");
    game->Touch(1, GameDriver::Finger::Down, point);
    game->Wait(0.2);
    // The camera follows the player, and the sign leaves the resting finger behind.
    StandAt(kAway * 10.0f, 1);
    EXPECT_EQ(Bar(), 0);
    EXPECT_THAT(AdvertsShown(), IsEmpty());
    // Lifts the finger so that no touch is left down.
    game->Touch(1, GameDriver::Finger::Up, point);
}

TEST_F(ZoneTest, AnAdvertThatFailsOrOutlivesItsZoneGrantsNothing) {
    StartWithSkinZone();
    // StaysOpen comes last because its advert must still be running when the zone is destroyed
    // below.
    for (const Outcome outcome : {Outcome::Abandoned, Outcome::FailsToDisplay, Outcome::StaysOpen}) {
        Ads().ScriptOf(AdFormat::Rewarded).outcome = outcome;
        Visit();
        EXPECT_EQ(Sign<ModelTrigger>(), "0/3");
    }
    // The record of adverts includes the one that failed to display.
    ASSERT_THAT(AdvertsShown(), SizeIs(3));
    The<ModelTrigger>().Object().DestroyNow();
    Ads().Close(AdFormat::Rewarded);
    game->Wait(0.5);
    // The zone is gone, so the count is read from the skin itself.
    EXPECT_EQ(DataManager::Instance().Model()->GetModelAssetById(kDearSkin)->CurrentAds(), 0);
}

TEST_F(ZoneTest, AZoneKeepsUpWithTheShopAlsoWhileItsSectionIsHidden) {
    StartWithSkinZone();
    const ModelAsset& skin = *DataManager::Instance().Model()->GetModelAssetById(kDearSkin);
    skin.AddWatchedAd();
    // Changing the skin's data tells no one; the event is what makes the zone read it again.
    ModelSkinShopEvents::RaiseModelSkinStateChanged(kDearSkin);
    EXPECT_EQ(Sign<ModelTrigger>(), "1/3");

    The<ModelTrigger>().Object().SetActive(false);
    // No event is raised this time, so the zone has to look at the skin again when it is switched
    // on.
    skin.SetIsBuy(true);
    The<ModelTrigger>().Object().SetActive(true);
    EXPECT_EQ(Sign<ModelTrigger>(), "owned");
}

TEST_F(ZoneTest, AGroupDealsDifferentSkinsAndLeavesChosenOnesAlone) {
    const auto dealt = [] {
        std::vector<int> ids;
        for (const ModelTrigger* zone : Scenes::FindAll<ModelTrigger>()) ids.push_back(zone->ID());
        return ids;
    };
    StartWith([&](SceneObject& course) {
        // Without an id a zone is left for the dealer to fill; the one below names its skin and
        // has to keep it.
        for (int i = 0; i < 15; ++i) Zones::Skin(course, kSpot + kRight * 3.0f * float(i));
        Zones::Skin(course, -kSpot, kDearSkin);
        Zones::AddSkinDealer(course);
    });
    const std::vector<int> ids = dealt();
    // Leaves out the last zone, the one with a chosen skin, which was placed after the others.
    EXPECT_THAT(std::set(ids.begin(), ids.end() - 1), SizeIs(15));
    EXPECT_EQ(std::ranges::count(ids, 0), 0);
    EXPECT_EQ(ids.back(), kDearSkin);

    Resources::Register<ModelSO>(ModelSO::kResource, [] { return ModelSO({{.id = 0}, {.id = 1}}); });
    // Clears the catalogues that the manager already has, so that it takes up the two skins just
    // registered.
    DataManager::Instance().settings = {};
    SceneObject& group = Scenes::Current().Add("Group", [](SceneObject& object) {
        Zones::Skin(object, {});
        Zones::AddSkinDealer(object);
    });
    // Skin 0 is never dealt, which leaves skin 1 alone to choose from, so the zone keeps the id 0
    // it began with.
    EXPECT_EQ(group.GetInChildren<ModelTrigger>()->ID(), 0) << "one skin is too few to deal";
}

TEST_F(ZoneTest, ARandomWingZoneOffersWhatIsNotOwnedAndPutsItOn) {
    // Runs before the start and marks wings 0 to 4 as owned, which is why the zone must choose an
    // id of 5 or more.
    const auto ownTheCheapWings = [] {
        for (int id = 0; id < 5; ++id) WingAsset{.id = id}.SetIsBuy(true);
    };
    StartWith([](SceneObject& course) { Zones::Wing(course, kSpot); }, {.prepare = ownTheCheapWings});
    const int id = The<WingTrigger>().ID();
    ASSERT_GE(id, 5);
    int announced = 0;
    WingSkinShopEvents::WingSkinStateChanged().Connect(Player(), [&](int) { ++announced; });

    const int price = DataManager::Instance().Wing()->GetWingAssetById(id)->PriceAds();
    Visit(price);
    EXPECT_EQ(Pref::IDWing(), id);
    // One announcement for each advert that counted, not just one for the purchase.
    EXPECT_EQ(announced, price);
    EXPECT_EQ(AdvertsShown().back(), "popup_shop_wing_walk");
}

TEST_F(ZoneTest, AShoeZoneIsShutUntilTheShopHasReachedItsShoe) {
    constexpr int kAdvertShoe = 6;
    StartWith([](SceneObject& course) { Zones::Shoe(course, kSpot, kAdvertShoe); },
              {.mode = GamePlayRoomMode::JumpEvolution});
    Visit();
    // While it is shut, a visit fills nothing and shows no advert.
    EXPECT_EQ(Sign<ShoeTrigger>(), "shut");
    EXPECT_THAT(AdvertsShown(), IsEmpty());

    // Progress up to the shoe just before this one is enough to open the zone.
    Pref::RegisterJumpEvoLegsProgressUnlock(kAdvertShoe - 1);
    Relaunch();
    Visit(DataManager::Instance().Shoe()->GetShoeData(kAdvertShoe).priceAds);
    EXPECT_EQ(Sign<ShoeTrigger>(), "owned");
    EXPECT_EQ(Pref::IDModel_JumpEvoLegs(), kAdvertShoe);
}

TEST_F(ZoneTest, APetZoneRepeatsAndKeepsTheAdvertsThatAFullBagRefuses) {
    constexpr int kTwoAdvertPet = 6;
    StartWith([](SceneObject& course) { Zones::Pet(course, kSpot, kTwoAdvertPet); });
    const PetList& bag = DataManager::Instance().OwnedPets();
    // Room for one pet, so the first purchase fits and the second finds the bag full.
    Pref::SetMaxSlotPetBag(1);
    Visit(2);
    EXPECT_THAT(bag.GetEquippedPets(), SizeIs(1));
    // Back to zero after handing the pet over, so the same zone can be used again.
    EXPECT_EQ(Sign<PetTrigger>(), "0/2");

    Visit(2);
    // The second pair of adverts is paid but not lost: the counter waits at 2/2 until there is
    // room.
    EXPECT_EQ(Sign<PetTrigger>(), "2/2");
    Pref::SetMaxSlotPetBag(2);
    // A single visit now hands the pet over and sets the counter back.
    Visit();
    EXPECT_THAT(bag.GetEquippedPets(), SizeIs(2));
    EXPECT_EQ(Sign<PetTrigger>(), "0/2");
}

TEST_F(ZoneTest, AnEvolutionPetZoneEvolvesThePlayerAndOvertakesLesserZones) {
    // Kept from inside the builder so that the second zone can be told from the one at kSpot.
    Ref<SceneObject> lesser;
    const auto place = [&](SceneObject& course) {
        Zones::EvoPet(course, kSpot, 2, 2);
        lesser = Zones::EvoPet(course, -kSpot, 1, 1);
    };
    StartWith(place, {.mode = GamePlayRoomMode::JumpEvolution});
    Visit();
    EXPECT_EQ(Sign<EvoPetTrigger>(), "1/2");
    Visit();
    EXPECT_EQ(Pref::IDModel_EvoPet(), 2);
    EXPECT_EQ(Preferences::GetInt("IsBuy_EvoPet2"), 1);
    // Never visited, the zone of the lower pet still reads as owned, because the player has moved
    // beyond it.
    EXPECT_TRUE(lesser->Require<EvoPetTrigger>().settings.panel.owned->IsActive());
}

TEST_F(ZoneTest, AnAutoFillZoneFiresOnceOrOnceForEachEntry) {
    Start();
    int once = 0, repeating = 0;
    SceneObject& zone = AddTrigger(kSpot, Vec3(2));
    // Both triggers sit on the same object and see the same entries; only their settings differ.
    zone.Add<AutoFillTrigger>().onCompleted.Connect(zone, [&] { ++once; });
    zone.Add<AutoFillTrigger>({.fillDuration = 0, .oneShot = false}).onCompleted.Connect(zone, [&] { ++repeating; });
    // Too short for the default fill time but enough for a duration of 0. The repeating trigger
    // therefore fires here and on the two visits, three times, and the other fires once.
    StandAt(kSpot, 0.3);
    StandAt(kAway, 1);
    EXPECT_EQ(once, 0);
    Visit(2);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(repeating, 3);
}

}  // namespace

TEST_F(ZoneTest, ADisplayModelStandsWhereItsManagerStands) {
    StartWith([](SceneObject& course) {
        // Moved and turned away from the origin, so that a model placed without regard to its
        // manager would be caught.
        course.AddChild("Models")
            .SetLocalPosition({3, 0, 5})
            .SetLocalEuler({0, 90, 0})
            .Add<TriggerModelManager>({DataManager::Instance().Model()});
    });
    const SceneObject& manager = The<TriggerModelManager>().Object();
    const SceneObject& model = The<TriggerModelManager>().GetModel(kDearSkin);
    EXPECT_LT(glm::distance(model.Position(), manager.Position()), 1e-4f);
    // A quaternion and its negative describe the same rotation, so the dot product may come out
    // near 1 or -1.
    EXPECT_GT(std::abs(glm::dot(model.Rotation(), manager.Rotation())), 0.9999f);
}
