/*
 * Drives the zones that give jetpack flights, skins and accessory packs for watched adverts, in a
 * game whose switches come from a config.json that the fixture writes. Tests start the game with
 * StartWith, move the player on and off kSpot with StandAt and Visit, then read the zone's panel,
 * the adverts shown and the player's state. Where an advert is scripted to stay open, the test
 * picks the moment at which it closes or its reward arrives, and so can put a death or a popup in
 * between.
 */
#include "accessory/as_pref.h"
#include "accessory/catalogue/accessory_manager.h"
#include "content/courses/zones/zones.h"
#include "course/platforms/glass_break.h"
#include "course/platforms/moving_platform.h"
#include "engine/canvas/button.h"
#include "engine/canvas/label.h"
#include "engine/core/files.h"
#include "flow/zones/jet_pack_walk_trigger.h"
#include "flow/zones/jetpack_trigger.h"
#include "flow/zones/jetpack_trigger_spawner.h"
#include "flow/zones/model_trigger.h"
#include "framework/tag_const.h"
#include "support/rewards_test.h"
#include "ui/gui_manager.h"

namespace {

using namespace AccessorySystem;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::SizeIs;

/// Zones under a remote configuration of the test's own.
class RemoteZoneTest : public RewardsTest {
protected:
    // The file has to be on disk before the game starts, which holds as long as this call is an
    // argument of StartWith. MaxClickVideo goes in beside the switches of the test.
    Setup Switches(Json::Object switches) {
        const Json config = Json().Set("ad_config", Json(std::move(switches)).Set("MaxClickVideo", 100));
        EXPECT_TRUE(Files::Write(server.Path() / "config.json", config.Dump()));
        return {.server = server.Path().string()};
    }
    static bool IsFlying() { return Player().IsIn<::Test::OnJetPackState>(); }

    // Belongs to the fixture and not to Switches, because the Setup holds only the path and the
    // game may read it later.
    TemporaryFolder server;
};

TEST_F(RemoteZoneTest, AJetpackZoneGivesOneFlightAtATimeAndNoneToTheDead) {
    StartWith([](SceneObject& course) { Zones::Jetpack(course, kSpot); });
    // With the advert left open, the flight can begin only at the Close below.
    Ads().ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::StaysOpen;
    StandAt(kSpot, 1);
    Ads().Close(AdFormat::Rewarded);
    game->Wait(0.2);
    EXPECT_TRUE(IsFlying());
    Visit();
    StandAt(kSpot, 1);
    // Entering again in flight leaves the buy button hidden and shows no second advert.
    EXPECT_FALSE(The<JetpackTrigger>().settings.panel.buyButton->Object().IsActive());
    EXPECT_THAT(AdvertsShown(), ElementsAre("btn_booster_jetpack_walk"));

    // One second more than a whole flight, so the first jetpack has run out and the zone offers an
    // advert again.
    StandAt(kAway, Session().JetPackTime() + 1);
    StandAt(kSpot, 1);
    ASSERT_THAT(AdvertsShown(), SizeIs(2));
    // Death comes between the advert's start and its end, so the reward finds nobody to fly.
    Player().Die();
    Ads().Close(AdFormat::Rewarded);
    game->Wait(0.2);
    EXPECT_FALSE(IsFlying());
}

TEST_F(RemoteZoneTest, TheSpawnerPlacesPassingZonesAheadOnSafeGroundAwayFromCheckpoints) {
    StartWith([](SceneObject&) {});
    Zones::AddJetpackSpawner(Player().Object());
    // The settings are changed through a reference while the spawner runs. With an interval of 10
    // s, the waits of 11 s below take in at least one attempt, and the wait of 21 s two.
    auto& spawner = The<JetpackTriggerSpawner>().settings;
    spawner.spawnInterval = 10;
    spawner.triggerLifetime = 3;
    // Returns as soon as a zone exists, so false means that the whole time went by without one.
    const auto zoneAppears = [&](double seconds) {
        return game->WaitUntil([] { return Scenes::FindFirst<JetpackTrigger>() != nullptr; }, seconds);
    };

    game->Place({0, 0, -9});
    EXPECT_FALSE(zoneAppears(21)) << "every place ahead is within 10 m of the first checkpoint";
    game->Place({0, 0, 30});
    // Centred on z = 40, the slab covers z 32 to 48. A zone 6 to 12 m ahead of z = 30 and within
    // 45 degrees lies between z 34.2 and 42, so the slab is under all the places that could be
    // chosen.
    SceneObject& lava = AddSolid({0, 0, 40}, {40, 1, 16}, TagConst::TRAP);
    EXPECT_FALSE(zoneAppears(11));
    lava.Destroy();
    SceneObject& pane = AddSolid({0, 0, 40}, {40, 1, 16});
    pane.Add<GlassBreak>();
    EXPECT_FALSE(zoneAppears(11));
    pane.Destroy();
    SceneObject& ferry = AddSolid({0, 0, 40}, {40, 1, 16}, TagConst::MOVING_PLATFORM);
    ferry.Add<MovingPlatform>();
    EXPECT_FALSE(zoneAppears(11)) << "a ferry would leave the zone hanging in the air";
    ferry.Destroy();
    // The player stands on the beam's upper face, at 20 plus half its thickness of 1. The beam is
    // long enough for a zone ahead but only 2.5 wide.
    SceneObject& beam = AddSolid({0, 20, 40}, {2.5f, 1, 30});
    game->Place({0, 20.5f, 30});
    EXPECT_FALSE(zoneAppears(11)) << "a zone on a beam could not be walked round";
    // The player goes back to the ground before the beam is destroyed, or they would fall with it
    // gone.
    game->Place({0, 0, 30});
    beam.Destroy();
    // Waiting only retryDelay shows that a refused attempt is soon repeated once the ground is
    // free.
    ASSERT_TRUE(zoneAppears(spawner.retryDelay));

    // Kept as a Ref because the zone disappears during the test; read as a bool, it tells whether
    // the zone still exists.
    const Ref<JetpackTrigger> zone = The<JetpackTrigger>();
    const Vec3 offset = Flat(zone->Object().Position() - Position());
    EXPECT_NEAR(glm::length(offset), 9, 3);
    EXPECT_LE(std::abs(DeltaAngle(0, YawOf(offset))), 45);
    // The hold starts at 2.8 s of a lifetime of 3 s. At 3.2 s the zone is overdue but still held,
    // and it goes once the hold is cancelled.
    game->Wait(2.8);
    zone->NotifyBuyHoldDown();
    game->Wait(0.4);
    ASSERT_TRUE(zone) << "it never vanishes under a filling bar";
    zone->NotifyBuyHoldCanceled();
    game->Wait(0.4);
    EXPECT_FALSE(zone);
}

TEST_F(RemoteZoneTest, WithPopupsOffZonesVanishAndFourAdvertsEarnTheSecondOffersJetpack) {
    const auto place = [](SceneObject& course) {
        Zones::JetpackOffer(course, kSpot);
        Zones::Skin(course, -kSpot);
    };
    StartWith(place, Switches({{"IsShowPopupWalk", false}, {"IsABJetpack", true}}));
    // Switching the walk popups off hides the skin zone, while the jetpack offer beside it keeps
    // working.
    EXPECT_FALSE(The<ModelTrigger>().Object().IsActive());
    Visit(3);
    EXPECT_EQ(The<JetPackWalkTrigger>().settings.panel.txtAds->Text(), "3/4");
    EXPECT_FALSE(IsFlying());
    Visit();
    EXPECT_TRUE(IsFlying());

    Session().ForceBeforeJetpack();
    Visit();
    EXPECT_TRUE(IsFlying());
    // Five visits but four adverts: the fifth flight is free because the jetpack has been earned.
    EXPECT_THAT(AdvertsShown(), ::testing::AllOf(SizeIs(4), Each("popup_jetpack_get")));
}

TEST_F(RemoteZoneTest, TheJetpackZonesLastRewardComingInUnderAPopupCountsButLeavesThePauseAlone) {
    StartWith([](SceneObject& course) { Zones::JetpackOffer(course, kSpot); },
              Switches({{"IsShowPopupWalk", false}, {"IsABJetpack", true}}));
    Visit(3);
    Ads().ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::StaysOpen;
    StandAt(kSpot, 1);
    // Passing false closes the advert without its reward, which the test reports itself further
    // down.
    Ads().Close(AdFormat::Rewarded, false);
    StandAt(kAway, 0.2);
    // The reward comes in under a checkpoint's popup, which holds the game still.
    GuiManager::Instance().ShowCheckPointGUI(true);
    game->Wait(0.2);
    Ads().Report(AdEvent::RewardReceived, AdFormat::Rewarded);
    game->Wait(0.2);
    EXPECT_EQ(The<JetPackWalkTrigger>().settings.panel.txtAds->Text(), "4/4");
    // The reward raises the count to 4/4 but may neither start the flight nor set time going while
    // the popup is open.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(IsFlying());
    game->TapWhenShown("CheckPoint/Close");
    game->Wait(0.4);
    Visit();
    EXPECT_TRUE(IsFlying()) << "earned, the zone flies the player for free";
}

TEST_F(RemoteZoneTest, WithTheWardrobeOnASkinZoneUnlocksAndWearsAWholePack) {
    StartWith([](SceneObject&) {}, Switches({{"IsShowAccessorySystem", true}}));
    const AccessoryManager& wardrobe = The<AccessoryManager>();
    ASSERT_TRUE(game->WaitUntil([&] { return wardrobe.IsLoaded(); }));
    const auto& packs = wardrobe.AccessoryPackListAsset().packs;
    // Takes the first pack that is unlocked by rewards. The result is dereferenced at once, so the
    // catalogue has to contain one.
    const auto pack = *std::ranges::find(packs, EquipItemUnlockType::Reward, &AccessoryPackAsset::unlockType);
    // Fills the slots with an id that no pack item uses, so that a slot the pack should have
    // cleared is told apart from one left untouched.
    for (const EquipType type : kEquipTypes) ASPref::SetAccessoryEquip(type, 9999);
    Zones::Skin(Scenes::Current().Root(), kSpot, pack->itemId);
    const auto& unknown = Zones::Skin(Scenes::Current().Root(), -kSpot, 9999).Require<ModelTrigger>();

    // A fractional cost is rounded up to whole adverts: 2.5 would take three visits, and the pack
    // must still be locked after two.
    Visit(CeilToInt(pack->cost) - 1);
    EXPECT_FALSE(pack->IsUnlock());
    Visit();
    EXPECT_EQ(ASPref::Character(), pack->characterId);
    EXPECT_TRUE(wardrobe.GetCharacterById(pack->characterId)->IsUnlock());
    std::map<EquipType, int> worn;
    for (const auto& item : pack->items) {
        EXPECT_TRUE(item->IsUnlock());
        worn[item->equipType] = item->itemId;
    }
    // The first two equip types are left out of the check. In the others, a slot for which the
    // pack has no item must be emptied and not keep its 9999.
    for (const EquipType type : std::span(kEquipTypes).subspan(2)) {
        EXPECT_EQ(ASPref::GetAccessoryEquip(type), worn.contains(type) ? worn[type] : kNoItem) << ToString(type);
    }
    // A zone for a pack id that the catalogue lacks keeps its panel hidden.
    EXPECT_FALSE(unknown.settings.panel.mainUI->IsActive());
}

}  // namespace
