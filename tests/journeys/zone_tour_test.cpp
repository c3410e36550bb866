// The zones where the maps really put them, reached on foot.
#include "content/courses/map_definition.h"
#include "content/courses/maps/evolution/spire_plan.h"
#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "flow/pickups/evo_cup_pickup.h"
#include "flow/pickups/gold_brick.h"
#include "flow/session/check_point.h"
#include "flow/session/game_manager.h"
#include "flow/zones/auto_fill_trigger.h"
#include "flow/zones/evo_pet_trigger.h"
#include "flow/zones/shoe_trigger.h"
#include "player/player_controller.h"
#include "player/player_input_manager.h"
#include "support/game_test.h"

namespace {

class ZoneTour : public GameTest {
protected:
    static GameManager& Session() { return *GameManager::Instance(); }
    static ::Test::PlayerController& Player() { return *Session().Player(); }
    static Vec3 Position() { return Player().Object().Position(); }

    /// Stops there, or where an advert or a popup gets in the way, and waits long enough for a bar to fill.
    void WalkTo(Vec3 place, float within = 0.3f) {
        // The condition steers as well as tests: each check aims the input from where the player
        // now stands to the place, with height left out. A time scale of zero ends the walk too,
        // as a player who cannot move would never arrive.
        game->WaitUntil([&] {
            const Vec3 way = Flat(place - Position());
            Player().PlayerInput().OnMove({way.x, way.z});
            return glm::length(way) < within || game->Advert() || Time::Scale() == 0 || game->HasButton("GetCup/Get");
        });
        // Lets go of the stick, or the last direction would carry the player on during the wait.
        Player().PlayerInput().OnMove({});
        game->Wait(1);
    }
    // Returns to the origin after each advert, so that the next round walks into the zone anew
    // instead of already standing in it.
    void Visit(const Component& zone, int times) {
        for (int i = 0; i < times; ++i) {
            WalkTo(zone.Object().Position());
            game->CloseAdvert();
            WalkTo({});
        }
    }
    void Hop() {
        game->Tap("Jump");
        game->Wait(1.5);
    }
};

TEST_F(ZoneTour, EveryZoneOfEveryCourseMakesItsOfferToWhoeverWalksOverFromTheCheckPoint) {
    for (const MapDefinition& map : AllMaps()) {
        if (map.mode == GamePlayRoomMode::JumpEvolution) continue;
        SCOPED_TRACE(ToString(map.scene));
        Launch().Open(ToString(map.scene));
        const auto zones = Scenes::Current().Root().GetAllInChildren<WalkInZone>(Inactive::Include);
        EXPECT_GE(zones.size(), 2u);
        for (WalkInZone* zone : zones) {
            const Vec3 place = zone->Object().Position();
            const auto& checkPoints = Session().ListCheckPoints();
            // The first star gives the list's element, the second the check point it points to, so
            // the list must not be empty.
            CheckPoint& nearest = **std::ranges::min_element(
                checkPoints, {}, [&](const auto& pad) { return glm::distance(pad->Object().Position(), place); });
            SCOPED_TRACE(fmt::format("{} at checkpoint {}", zone->Object().Name(), nearest.Id()));
            nearest.SetCanShowPopup(false);
            // Saved before Respawn, which takes no argument and so relies on the stored check
            // point.
            Session().SaveCheckPoint(nearest.Id());
            Session().Respawn();
            game->Wait(1);
            EXPECT_FALSE(game->Advert()) << "a respawn stands clear of it";

            // Two zones that choose by chance may show the same item, and the second then just puts it on.
            const auto worn = std::make_shared<bool>();
            auto* item = dynamic_cast<ItemZone*>(zone);
            // The handler holds its own share of the flag, as it may still be called after this
            // pass of the loop has ended.
            if (item) item->granted.Connect(*item, [worn] { *worn = true; });
            WalkTo(place);
            if (game->HasButton("JetpackWalk/Get")) game->Tap("JetpackWalk/Get");
            game->Wait(0.5);
            EXPECT_TRUE(game->Advert() == "rewarded" || *worn);
            game->CloseAdvert();
            game->Wait(0.2);
            // A zone that is no ItemZone must put the player in the jetpack state; an ItemZone
            // must not.
            EXPECT_EQ(Player().IsIn<::Test::OnJetPackState>(), !item);
            // Undone at once, since the next zone may be an ItemZone, whose check fails in the
            // jetpack state.
            if (!item) Session().ForceBeforeJetpack();
        }
    }
}

TEST_F(ZoneTour, TheHubsBrickPaysFromItsRimAndItsZonesHandOverTheirGoods) {
    Launch({.prepare = [] { Pref::SetGameCoin(100'000); }}).Open("JumpEvolution");
    const auto& brick = *Scenes::FindFirst<GoldBrickInteraction>();
    // Stops 1.1 from the middle instead of the usual 0.3, so the hops start at the brick's rim.
    WalkTo(brick.Object().Position(), 1.1f);
    const float coins = Pref::GameCoin();
    Hop();
    Hop();
    EXPECT_FLOAT_EQ(Pref::GameCoin(), coins + 2 * brick.CoinCollectValue());
    WalkTo({});

    Visit(*Scenes::FindFirst<EvoPetTrigger>(), 1);
    EXPECT_EQ(Pref::IDModel_EvoPet(), 1);

    const auto& shoeZone = *Scenes::FindFirst<ShoeTrigger>(Inactive::Include);
    WalkTo(shoeZone.Object().Position());
    EXPECT_FALSE(game->Advert());
    WalkTo({});
    game->Tap("Hud/Shoes");
    // Buys the shoes below the zone's own in rising order: for an ID of 2 that is Shoe0, then
    // Shoe1.
    for (int id = 0; id < shoeZone.ID(); ++id) {
        game->TapWhenShown(fmt::format("ShoeShop/Shoe{}", id));
        game->TapWhenShown("ShoeShop/Buy");
    }
    game->TapWhenShown("ShoeShop/Close");
    // One visit for each advert of the price: at 3, three walks over and back.
    Visit(shoeZone, DataManager::Instance().Shoe()->TryGetShoeData(shoeZone.ID())->priceAds);
    EXPECT_EQ(Pref::IDModel_JumpEvoLegs(), shoeZone.ID()) << "it opens without a new visit to the map";
}

TEST_F(ZoneTour, ATerraceHasACupToJumpForAndAStandThatEndsTheClimb) {
    Launch().Open("JumpEvolution");
    game->Place(Spire::TerraceOf(0).top);
    WalkTo(Scenes::FindFirst<EvoCupPickup>()->Object().Position());
    Hop();
    EXPECT_EQ(Pref::EvoCupCount(), 1);

    WalkTo(Scenes::FindFirst<AutoFillTrigger>()->Object().Position());
    game->TapWhenShown("GetCup/Get");
    game->Wait(0.5);
    game->CloseAdvert();
    game->Wait(0.5);
    // The hop brought one cup and the stand gives three for each cup of the terrace: with 5 there,
    // 1 + 3 * 5 = 16.
    EXPECT_EQ(Pref::EvoCupCount(), 1 + 3 * Spire::CupsOf(0));
    EXPECT_LT(glm::length(Position()), 1);
}

}  // namespace
