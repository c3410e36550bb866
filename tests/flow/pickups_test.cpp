/*
 * Puts coins, diamonds, a gold brick and cups on small courses, walks the player onto them and
 * checks what lands in the saved balances. Adverts are scripted to be watched, fail or stay open,
 * which decides whether a reward is multiplied. The last tests cover the loot multiplier and the
 * icons that fly to the counters. Balances add up within a test, so a later expected value
 * includes the earlier pick-ups.
 */
#include "content/courses/pickups/pickups.h"

#include "engine/canvas/label.h"
#include "engine/canvas/ui_rect.h"
#include "engine/graphics/paint/world_text.h"
#include "flow/pickups/collect_in_map.h"
#include "flow/pickups/collect_in_map_fly_targets.h"
#include "flow/pickups/flying_reward_ui.h"
#include "flow/pickups/gold_brick.h"
#include "flow/pickups/jump_evo_loot_mult.h"
#include "support/rewards_test.h"

namespace {

using FlyingRewardUI::FlyingRewardUIItem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class PickupTest : public RewardsTest {
protected:
    // Hover height above the spot, so a player standing on the spot touches the pickup.
    static constexpr Vec3 kFloating = kSpot + kUp * Pickups::kHoverHeight;
    static Setup InJumpMode() { return {.mode = GamePlayRoomMode::JumpEvolution}; }
};

TEST_F(PickupTest, ACoinPaysByItsHeightAndTheEquippedPets) {
    const struct {
        GamePlayRoomMode mode;
        float heightAboveReference;
        float paid;
    } cases[] = {{GamePlayRoomMode::Default, -50, 10 + 1},
                 {GamePlayRoomMode::Default, 100, 30 + 1},
                 {GamePlayRoomMode::JumpEvolution, 0, 10 * 2}};
    for (const auto& test : cases) {
        const auto place = [&](SceneObject& course) {
            auto& coin = Pickups::Coin(course, kFloating, 10).settings;
            // Sets the reference below the coin by the wanted height. At 100 above, 100 * 0.02
            // adds twice the base, so 10 becomes 30; at 50 below, the coin keeps its base of 10
            // rather than losing value.
            coin.coinHeightYReference = kFloating.y - test.heightAboveReference;
            coin.coinHeightMultPerUnitY = 0.02f;
        };
        StartWith(place, {.mode = test.mode});
        DataManager& data = DataManager::Instance();
        ASSERT_EQ(data.GetPetAsset(0)->goldBonus, 0.5);
        // Two copies at 0.5 make a bonus of 1. By default it is added as one coin, while jump
        // evolution multiplies by 1 + 1.
        for (int copy = 0; copy < 2; ++copy) data.UsePet(data.AddCompanionPetCopy(0));
        Visit(2);
        EXPECT_FLOAT_EQ(Pref::GameCoin(), test.paid);
        // Ends this game before the next case starts its own.
        game.reset();
    }
}

TEST_F(PickupTest, ADiamondCountsDownAndComesBackEvenIfItsSectionWasHiddenMeanwhile) {
    StartWith([](SceneObject& course) { Pickups::Diamond(course, kFloating, 3).settings.duration = 75; });
    CollectInMap& diamond = The<CollectInMap>();
    StandAt(kSpot, 0.5);
    EXPECT_EQ(Pref::GameDiamond(), 3);
    EXPECT_TRUE(game->ShowsText("+3"));
    // Time left is rounded up, so the full 75 seconds still show just after the pick-up.
    EXPECT_EQ(diamond.settings.textDuration->Text(), "01:15");
    EXPECT_FALSE(diamond.settings.collectPoint->IsActive());

    diamond.Object().SetActive(false);
    // The countdown goes on while the diamond is inactive: 70 of 75 seconds pass and about 5
    // remain.
    StandAt(kAway, 70);
    diamond.Object().SetActive(true);
    EXPECT_EQ(diamond.settings.textDuration->Text(), "00:05");
    // The last second reads one until it is over.
    game->Wait(4.2);
    EXPECT_EQ(diamond.settings.textDuration->Text(), "00:01");
    game->Wait(0.8);
    EXPECT_TRUE(diamond.settings.collectPoint->IsActive());
    EXPECT_TRUE(diamond.settings.textAmount->Object().IsActive());
    Visit();
    EXPECT_EQ(Pref::GameDiamond(), 6);
}

TEST_F(PickupTest, TheGoldBrickIsFreeOnceThenCostsAnAdvertAndPaysEachJumpWhileOn) {
    StartWith([](SceneObject& course) { Pickups::GoldBrick(course, kSpot, 5); }, InJumpMode());
    const auto bump = [&] {
        Jump();
        RunUntilLanded();
    };
    const Vec3 underTheBrick = Flat(The<GoldBrickCollector>().Object().Position());
    EXPECT_EQ(The<GoldBrickInteraction>().settings.txtTime->Text(), "FREE");
    Visit();
    StandAt(underTheBrick, 1);
    // Standing under the running brick pays nothing; it takes a jump.
    EXPECT_EQ(Pref::GameCoin(), 0);
    bump();
    const float oneJump = Pref::GameCoin();
    EXPECT_GE(oneJump, 5);

    game->Wait(60);
    bump();
    // The minute is over, so the same jump adds nothing more.
    EXPECT_EQ(Pref::GameCoin(), oneJump);

    Relaunch();
    // The free turn stays spent after a relaunch, and the sign now offers 60 seconds.
    EXPECT_EQ(The<GoldBrickInteraction>().settings.txtTime->Text(), "+60s");
    Visit();
    StandAt(kSpot, 62);
    EXPECT_THAT(AdvertsShown(), ElementsAre("popup_gold_brick")) << "standing by as it runs out starts nothing";
    EXPECT_EQ(The<GoldBrickInteraction>().TimeLeftSeconds(), 0);
}

TEST_F(PickupTest, CupsArePickedUpOnceOrClaimedAtAStandAndTripledByAnAdvert) {
    const auto place = [](SceneObject& course) {
        Pickups::CupStand(course, kSpot, 4);
        Pickups::Cup(course, kAway + kUp);
    };
    StartWith(place, InJumpMode());
    StandAt(kAway, 0.5);
    EXPECT_EQ(Pref::EvoCupCount(), 1);

    StandAt(kSpot, 1);
    EXPECT_LT(glm::length(Flat(Position())), 1) << "back at the start";
    Ads().ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::FailsToDisplay;
    game->TapWhenShown("GetCup/Get");
    game->Wait(0.5);
    game->Tap("GetCup/Close");
    game->Wait(0.5);
    // The advert could not be shown, so closing the popup gives the plain 4 cups on top of the 1
    // picked up.
    EXPECT_EQ(Pref::EvoCupCount(), 5);

    Ads().ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::Watched;
    StandAt(kSpot, 1);
    game->TapWhenShown("GetCup/Get");
    StandAt(kAway, 0.5);
    // Three times 4 makes 12 on top of 5. Passing the loose cup's place again adds nothing, since
    // it was already taken.
    EXPECT_EQ(Pref::EvoCupCount(), 17);
    EXPECT_FALSE(game->HasButton("GetCup/Get"));
}

TEST_F(PickupTest, ACupAdvertWhoseRewardComesAfterTheCupsWereClaimedTriplesNoLaterCups) {
    StartWith([](SceneObject& course) { Pickups::CupStand(course, kSpot, 4); }, InJumpMode());
    Ads().ScriptOf(AdFormat::Rewarded).outcome = ScriptedAdNetwork::Outcome::StaysOpen;
    StandAt(kSpot, 1);
    game->TapWhenShown("GetCup/Get");
    // Closed without a reward, so the popup is still there and closing it claims the plain 4.
    Ads().Close(AdFormat::Rewarded, false);
    game->Wait(0.2);
    game->Tap("GetCup/Close");
    game->Wait(0.5);
    EXPECT_EQ(Pref::EvoCupCount(), 4);
    // Back at the stand, the popup offers the next cups when the reward comes in.
    StandAt(kSpot, 1);
    Ads().Report(AdEvent::RewardReceived, AdFormat::Rewarded);
    game->Wait(0.5);
    EXPECT_EQ(Pref::EvoCupCount(), 4);
    EXPECT_TRUE(game->HasButton("GetCup/Get"));
}

TEST_F(PickupTest, ShoesAndEvolutionMultiplyLootInTheirModeOnly) {
    const auto equip = [] {
        Pref::SetIDModel_JumpEvoLegs(1);
        Pref::SetIDModel_EvoPet(1);
    };
    Start({.prepare = equip});
    // Both items are equipped, yet the multiplier stays at 1 outside jump evolution. The next line
    // switches the mode in the running session, so the result has to follow it without a restart.
    EXPECT_EQ(JumpEvoLootMult::CombinedJumpPowerLootMultiplier(), 1);
    Session().settings.gamePlayRoomMode = GamePlayRoomMode::JumpEvolution;
    const DataManager& data = DataManager::Instance();
    const float expected =
        data.Shoe()->GetShoeData(1).jumpPowerMult * data.EvoPet()->GetEvoPetAssetById(1)->jumpPowerMult;
    EXPECT_EQ(JumpEvoLootMult::ScalePickupAmount(100), RoundToInt(expected * 100));
}

TEST_F(PickupTest, BurstsReachTheirCounterWhilePausedAndReuseTheirIcons) {
    StartWith([](SceneObject&) {});
    CollectInMapFlyTargets& targets = *CollectInMapFlyTargets::Instance();
    targets.settings.burstCount = 10;
    Time::SetScale(0);
    for (int round = 0; round < 2; ++round) {
        for (const float amount : {12.5f, 2500.0f, 1.0f}) targets.Play(CollectInMapType::Coin, amount);
        targets.PlayJumpPowerAdd(0);
        // Three bursts of 10 icons; adding zero jump power launches none.
        EXPECT_THAT(Scenes::FindAll<FlyingRewardUIItem>(), SizeIs(30));
        EXPECT_TRUE(game->ShowsText("+12.5") && game->ShowsText("+2.5K"));
        // Game time stands still at scale 0, so the icons can arrive only by real time.
        game->Wait(1);
        EXPECT_THAT(Scenes::FindAll<FlyingRewardUIItem>(), IsEmpty());
    }
    const Vec3 counter = targets.settings.coin.counter->Require<UiRect>().WorldCenter();
    const auto items = Scenes::FindAll<FlyingRewardUIItem>(Inactive::Include);
    // Inactive icons are counted too: still 30 after two rounds, so the second round took the
    // icons of the first, which rest at the counter they flew to.
    EXPECT_THAT(items, SizeIs(30));
    for (const auto* item : items) EXPECT_LT(glm::distance(item->Object().Position(), counter), 1);
}

}  // namespace
