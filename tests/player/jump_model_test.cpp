/*
 * Checks how jump power and tiers set the height of a jump and the number of jumps in a flight,
 * first on the rules alone and then in a running game. The fixture registers its own tier table
 * and changes the first pet, so the expected numbers follow from the table here.
 */
#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "player/jump/jump_rules.h"
#include "support/player_test.h"

namespace {

JumpPowerUpgradeSO Tiers() {
    return JumpPowerUpgradeSO({{1, 0.1f, 0}, {2, 0.05f, 4}, {3, 0.02f, 10}, {4, 0.01f, 100}});
}

TEST(JumpRulesTest, EarlyJumpsKeepTheHeightOfTheirTierAndLaterOnesGrowWithPower) {
    const JumpPowerUpgradeSO tiers = Tiers();
    struct Case {
        int tier;
        float power;
        int attempt;
        float factor;
    };
    // The factor is 1 plus power times the tier's gain: tier 1 with power 2 gives 1 + 2 * 0.1 =
    // 1.2. Power counts only up to the next tier's start, so 50 gives 1 + 4 * 0.1 = 1.4. An
    // earlier jump of a flight uses its own tier at full power: with tier 2 the first is 1.4 even
    // at power 0.
    for (const auto& [tier, power, attempt, factor] :
         {Case{1, 2, 1, 1.2f}, Case{1, 50, 1, 1.4f}, Case{1, 2, 5, 1.2f}, Case{2, 0, 1, 1.4f}, Case{2, 6, 2, 1.3f},
          Case{3, 0, 2, 1.5f}, Case{3, 50, 3, 2}, Case{4, 500, 3, 3}, Case{4, 500, 4, 2}}) {
        EXPECT_FLOAT_EQ(JumpRules{&tiers}.HeightFactor(tier, power, attempt), factor) << tier << " " << attempt;
    }
    EXPECT_FLOAT_EQ(JumpRules{}.HeightFactor(1, 30, 1), 4);
}

class JumpModelTest : public PlayerTest {
protected:
    void StartEvolving(int petJumpCount, float savedPower = 0, int savedCount = 1) {
        const auto prepare = [=] {
            Resources::Register<JumpPowerUpgradeSO>(JumpPowerUpgradeSO::kResource, Tiers);
            std::vector<EvoPetAsset> pets = Resources::Find<EvoPetSO>(EvoPetSO::kResource)->Entries();
            pets[0].jumpCount = petJumpCount;
            pets[0].jumpPowerMult = 1;
            Resources::Register<EvoPetSO>(EvoPetSO::kResource, [pets] { return EvoPetSO(pets); });
            Pref::SetJumpHeightMultAddCurrent(savedPower);
            Pref::SetJumpUpgradeLevel(savedCount);
        };
        Start({.mode = GamePlayRoomMode::JumpEvolution, .prepare = prepare});
    }

    void Hop(int times) {
        for (int i = 0; i < times; ++i) {
            Jump();
            RunUntilLanded();
        }
    }
};

TEST_F(JumpModelTest, JumpsEarnPowerUpToThePetsLimit) {
    StartEvolving(2);
    Hop(3);
    EXPECT_EQ(Player().JumpCount(), 1);
    Hop(1);
    EXPECT_EQ(Player().JumpCount(), 2);
    Hop(9);
    // Of 13 jumps only 10 points count: the pet allows two tiers, and the third would start at 10.
    EXPECT_EQ(Player().JumpPower(), 10);
    EXPECT_EQ(Player().JumpCount(), 2);
    EXPECT_EQ(Pref::JumpHeightMultAddCurrent(), 10);
    EXPECT_EQ(Pref::JumpUpgradeLevel(), 2);
}

TEST_F(JumpModelTest, AFlightHasAsManyJumpsAsTheTierAndNotTooCloseTogether) {
    StartEvolving(3, 50);
    Jump();
    Jump();
    EXPECT_EQ(Player().AirJumpsRemaining(), 2);
    float apex = RunToApex();
    EXPECT_NEAR(apex, 1.9f * 1.4f, 0.3f);
    // The second jump has tier 2 at full power, 1 + 10 * 0.05 = 1.5. Before the third, two jumps
    // have raised 50 to 52, which gives 1 + 52 * 0.02 = 2.04.
    for (const float factor : {1.5f, 2.04f}) {
        Jump();
        // The exchange stores the new apex and hands back the old one, so the difference is the
        // height of this jump alone.
        const float from = std::exchange(apex, RunToApex());
        EXPECT_NEAR(apex - from, 1.9f * factor, 0.2f);
    }
    Jump();
    EXPECT_LT(Player().VerticalVelocity(), 0);
    RunUntilLanded();
    EXPECT_EQ(Player().AirJumpsRemaining(), 3);
    // The next flight starts again from its first jump's height.
    Jump();
    EXPECT_NEAR(RunToApex(), 1.9f * 1.4f, 0.3f);
}

TEST_F(JumpModelTest, DoublersAddUp) {
    StartEvolving(3, 20);
    Player().ActivateJumpPowerGainDoubleBooster(3);
    Player().ActivateJumpPowerGainDoubleBooster(3);
    game->Wait(5.5);
    // Two boosters of 3 s last 6 s together. At 5.5 s the first hop still earns 2, the second only
    // 1: 20 + 3 = 23.
    Hop(2);
    EXPECT_EQ(Player().JumpPower(), 23);
}

TEST_F(JumpModelTest, SavedValuesFarOutOfRangeAreBroughtBack) {
    StartEvolving(2, 1e30f, std::numeric_limits<int>::max());
    EXPECT_EQ(Player().JumpCount(), 2);
    EXPECT_EQ(Player().JumpPower(), 10);
    StartEvolving(2, -1e30f, -7);
    Jump();
    EXPECT_NEAR(RunToApex(), 2, 0.2f);
}

TEST_F(JumpModelTest, OtherModesEarnNothing) {
    Start({.prepare = [] { Pref::SetJumpHeightMultAddCurrent(3); }});
    Jump();
    EXPECT_NEAR(RunToApex(), 2, 0.2f);
    EXPECT_EQ(Player().JumpPower(), 0);
    EXPECT_EQ(Pref::JumpHeightMultAddCurrent(), 3);
}

}  // namespace
