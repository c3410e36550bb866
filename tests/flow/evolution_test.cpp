/*
 * Plays the jump evolution mode through its on-screen texts and buttons: first the evolve display
 * and screen, then the guide line that leads a new player from goal to goal. The evolve tests seed
 * saved pet, power and cups before launch, while the guide tests build a small map whose goals
 * differ in x, so one number tells which goal the line points at. Both fixtures rely on short
 * waits for the screen or line to catch up.
 */
#include "content/screens/map_screens.h"
#include "data/data_manager.h"
#include "data/saves/key_pref.h"
#include "data/saves/pref.h"
#include "engine/graphics/effects/line_renderer.h"
#include "flow/evolution/jump_evolution_first_time_tutorial.h"
#include "flow/evolution/line_tutorial.h"
#include "player/body/model_manager.h"
#include "support/player_test.h"

namespace {

constexpr std::string_view kOpen = "Hud/JumpPower/Evolve";

class EvolveTest : public PlayerTest {
protected:
    void StartAs(int pet, float power, int cups) {
        // Captures by value because it is handed to Start to seed the saves and the tier table
        // before play begins.
        const auto prepare = [=] {
            Resources::Register<JumpPowerUpgradeSO>(JumpPowerUpgradeSO::kResource, [] {
                // In a tier the first number is the most air jumps, the third the power needed to
                // reach it and the fourth its price in cups. Pet 0 thus needs 100 power and 3 cups
                // for the second tier, pet 1 needs 1500 and 9 for the third.
                return JumpPowerUpgradeSO({{1, 0.01f, 0, 0}, {2, 0.01f, 100, 3}, {3, 0.001f, 1500, 9}});
            });
            Pref::SetIDModel_EvoPet(pet);
            Pref::SetJumpHeightMultAddCurrent(power);
            Pref::SetEvoCupCount(cups);
        };
        Start({.mode = GamePlayRoomMode::JumpEvolution, .prepare = prepare, .build = Screens::AddMapScreens});
    }
    void OpenScreen() {
        game->Tap(kOpen);
        game->Wait(0.5);
    }
};

TEST_F(EvolveTest, TheDisplayFollowsPowerAndJumps) {
    StartAs(0, 98, 0);
    EXPECT_TRUE(game->ShowsText("98 / 100 (98%)"));
    EXPECT_TRUE(game->ShowsText("AirJumps: 1/1 (MAX: 1)"));
    Jump();
    EXPECT_TRUE(game->ShowsText("AirJumps: 0/1"));
    // One jump still leaves the power short of 100; the second, after landing, gets it there.
    EXPECT_FALSE(game->ShowsText("Ready to evolve"));
    RunUntilLanded();
    Jump();
    EXPECT_TRUE(game->ShowsText("Evolve Now"));
    EXPECT_TRUE(game->ShowsText("Ready to evolve"));

    OpenScreen();
    EXPECT_FALSE(Session().IsPlaying());
    game->Tap("Evolve/Close");
    game->Wait(0.5);
    EXPECT_TRUE(Session().IsPlaying());
    EXPECT_FALSE(game->ShowsText("Ready to evolve"));
}

TEST_F(EvolveTest, TheDisplayAsksToEvolveOnlyOnceThePowerIsThere) {
    // 99.6% rounds to 100%, but the pet cannot evolve yet.
    StartAs(0, 99.6f, 0);
    // The percentage is cut down rather than rounded, so 99.6 reads 99%.
    EXPECT_TRUE(game->ShowsText("99.6 / 100 (99%)"));
    EXPECT_FALSE(game->ShowsText("Evolve Now"));
    OpenScreen();
    EXPECT_FALSE(game->HasButton("Evolve/ForAdvert"));
}

TEST_F(EvolveTest, TheScreenNeverShowsAPowerShortOfTheTierAsReachingIt) {
    // Shortened to one decimal, 1460 would read 1.5K, the same as the tier the pet cannot yet evolve at.
    for (const auto& [pet, power, text] : {std::tuple{1, 1460.0f, "1.4K / 1.5K"},
                                           {1, 1499.9f, "1.4K / 1.5K"},
                                           {0, 99.999f, "99.99 / 100"},
                                           {1, 1449.0f, "1.4K / 1.5K"}}) {
        // With plenty of cups and a next pet waiting, the missing power is the one thing that can
        // hold the button back.
        StartAs(pet, power, 99);
        OpenScreen();
        EXPECT_TRUE(game->ShowsText(text)) << power;
        EXPECT_FALSE(game->HasButton("Evolve/ForAdvert")) << power;
    }
}

TEST_F(EvolveTest, TheButtonsNeedPowerAndANextPetAndOneOfThemCups) {
    struct Case {
        int pet;
        float power;
        int cups;
        bool forCups;
        bool forAdvert;
        std::string_view text;
    };
    // Two cups fall short of the price of 3, which leaves the advert alone. Pet 2 is already on
    // the last tier, so a power of 7 is enough while a next pet exists; pet 5 has none, and
    // neither 1500 power nor 99 cups brings a button back.
    for (const Case& c : {Case{0, 99, 50, false, false, "99 / 100"}, Case{0, 100, 2, false, true, "x1.5"},
                          Case{1, 1500, 9, true, true, "1.5K / 1.5K"}, Case{2, 7, 9, true, true, "7 (MAX)"},
                          Case{5, 1500, 99, false, false, "MAX"}}) {
        StartAs(c.pet, c.power, c.cups);
        OpenScreen();
        EXPECT_EQ(game->HasButton("Evolve/ForCups"), c.forCups) << c.text;
        EXPECT_EQ(game->HasButton("Evolve/ForAdvert"), c.forAdvert) << c.text;
        EXPECT_TRUE(game->ShowsText(c.text)) << c.text;
    }
}

TEST_F(EvolveTest, EvolvingSwapsThePetAndStartsPowerAfresh) {
    // Pet 1 pays 9 of its 10 cups and keeps 1, while the advert leaves all 10.
    for (const auto& [button, cupsLeft] : {std::pair{"Evolve/ForCups", 1}, {"Evolve/ForAdvert", 10}}) {
        StartAs(1, 1500, 10);
        OpenScreen();
        game->Tap(button);
        game->Wait(0.3);
        EXPECT_EQ(Player().Model()->Id(), 2);
        EXPECT_EQ(Pref::EvoCupCount(), cupsLeft);
        EXPECT_EQ(Player().JumpPower(), 0);
        // The maximum of 3 comes from the new pet's tier, but the count in hand is back to 1
        // because power starts again at zero.
        EXPECT_TRUE(game->ShowsText("AirJumps: 1/1 (MAX: 3)"));
        EXPECT_EQ(Preferences::GetInt(KeyPref::KEY_FINISH_FIRST_EVOLVE_FOR_STARTER_PACK_BTN), 1);
        // Under the first evolve's offer, the screen stays up for the next pet.
        game->Tap("StarterPack/Close");
        EXPECT_TRUE(game->HasButton("Evolve/Close"));
    }
}

TEST_F(EvolveTest, PlayStandsStillUntilThePlayerIsAliveAndTheScreenIsClosed) {
    StartAs(0, 98, 0);
    Player().Die();
    OpenScreen();
    game->Tap("Evolve/Close");
    game->Wait(0.1);
    // Two things hold play back, a dead player and an open screen. Removing one must not start
    // play while the other remains, so the test lifts them in both orders.
    EXPECT_FALSE(Session().IsPlaying()) << "closed over a dead player";

    OpenScreen();
    Session().Respawn();
    game->Wait(0.1);
    EXPECT_FALSE(Session().IsPlaying()) << "the player came back behind the screen";
    game->Tap("Evolve/Close");
    game->Wait(0.1);
    EXPECT_TRUE(Session().IsPlaying());
}

using Guide = JumpEvolutionFirstTimeTutorial;
using enum Guide::TutorialStage;

class GuideTest : public PlayerTest {
protected:
    static void AddGuide(MapScene& map) {
        SceneObject& guide = map.scene.Add("Guide");
        // The line starts inactive, so a visible line proves that the guide switched it on.
        guide.Add<LineTutorial>({.lineRenderer = guide.AddChild("Line").SetActive(false).Add<LineRenderer>()});
        const auto goal = [&](float x) -> Ref<SceneObject> { return guide.AddChild("Goal", {x, 9, 0}); };
        guide.Add<Guide>({.mapPoints = {goal(10), goal(20), goal(21)},
                          .shoeTarget = goal(30),
                          .eggTarget = goal(40),
                          .shoeShopGui = guide.AddChild("Shop").SetActive(false)});
    }
    /// The x of the line's goal, or -1 while it is hidden.
    float LineEnd() {
        game->Wait(0.1);
        // A hidden line is not found among the children, which gives the null that becomes -1.
        const LineRenderer* line = Guide::Instance()->Object().GetInChildren<LineRenderer>();
        return line ? line->settings.points.at(1).x : -1;
    }
};

TEST_F(GuideTest, LeadsFromGoalToGoalResumesAndEndsWithTheFirstEgg) {
    Start({.mode = GamePlayRoomMode::JumpEvolution, .build = AddGuide});
    EXPECT_EQ(LineEnd(), 10);
    // The goal is 3.4 away in x and 9 above, yet it counts as reached, so height is left out of
    // the distance.
    game->Place({6.6f, 0, 0});
    EXPECT_EQ(LineEnd(), 20);
    Relaunch();
    EXPECT_EQ(LineEnd(), 20);
    // The goal at 21 is within reach from here as well, so both are passed and the line goes
    // straight on to the shoes at 30.
    game->Place({20, 0, 0});
    EXPECT_EQ(LineEnd(), 30);

    Guide::FirstGachaCoinThresholdOverride() = 300;
    Pref::SetGameCoin(200);
    // Opening the shop ends the shoe step. With 200 of 300 coins the guide waits without a line,
    // and exactly 300 is enough to bring it back.
    Guide::Instance()->settings.shoeShopGui->SetActive(true);
    EXPECT_EQ(LineEnd(), -1);
    EXPECT_EQ(Guide::Instance()->Stage(), WaitForEggCoin);
    Pref::SetGameCoin(300);
    EXPECT_EQ(LineEnd(), 40);

    Guide::NotifyFirstGachaEggPurchased();
    EXPECT_EQ(LineEnd(), -1);
    Relaunch();
    EXPECT_EQ(Guide::Instance()->Stage(), Complete);
    EXPECT_EQ(LineEnd(), -1);
}

TEST_F(GuideTest, StaysAwayInOtherModes) {
    // The guide is built here too and LineEnd reads it through its instance, but in the default
    // mode it must not show a line.
    Start({.build = AddGuide});
    EXPECT_EQ(LineEnd(), -1);
}

}  // namespace
