/*
 * Plays the JumpEvolution map through the game driver and checks that its pace, jump heights,
 * collisions and stairs agree with the spire's plan. Most tests enter with a chosen pet and full
 * power, then place, fly or walk the player and compare heights with the planned islands. One test
 * hands the controls to a pilot for the whole climb instead, and then checks that what was earned
 * outlives a restart. The player is looked up through the running game at each use, so the map
 * must be open first.
 */
#include "content/courses/maps/evolution/spire_plan.h"
#include "data/catalogues/stair_so.h"
#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "engine/graphics/camera.h"
#include "flow/evolution/jump_evolution_first_time_tutorial.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"
#include "player/player_input_manager.h"
#include "playtest/spire_pilot.h"
#include "services/service_events.h"
#include "support/game_test.h"

namespace {

using Spire::Islands;

class SpireJourney : public GameTest {
protected:
    /// As that pet, with all the power that it can hold.
    void EnterAs(int pet) {
        // Both values are saved before the map opens, so the player enters with them. The power is
        // far above any real one, which leaves the pet's own limit to decide.
        Launch({.prepare = [pet] {
            Pref::SetIDModel_EvoPet(pet);
            Pref::SetJumpHeightMultAddCurrent(1e9f);
        }}).Open("JumpEvolution");
        game->Wait(0.5);
    }
    static ::Test::PlayerController& Player() { return *GameManager::Instance()->Player(); }
    static Vec3 Position() { return Player().Object().Position(); }
    // Being grounded is not enough: a player who has just jumped and is still rising must not
    // count as landed, or a flight could end at its start.
    static bool HasLanded() { return Player().IsGrounded() && Player().VerticalVelocity() <= 0; }

    /// Makes every jump of a flight at the top of the one before, and gives the height reached.
    float FlyAsHighAsPossible() {
        float highest = 0;
        bool inView = true;
        // The player starts out standing, which already counts as landed, so the first jump has to
        // come before the test.
        do {
            // True on the ground and again when a rise is over, so that the heights of the jumps
            // add up.
            if (Player().VerticalVelocity() <= 0) game->Tap("Jump");
            game->Frame();
            highest = std::max(highest, Position().y);
            const Vec3 seen = Camera::Main()->WorldToViewport(Player().settings.cameraTarget->DrawPosition());
            inView = inView && seen.z > 0 && seen.y > 0 && seen.y < 1;
        } while (!HasLanded());
        EXPECT_TRUE(inView);
        return highest;
    }
};

TEST_F(SpireJourney, AThriftyPlayerKeepsThePaceAndKeepsItAllOverARestart) {
    constexpr float kMinute = 60;
    Launch().Open("JumpEvolution");
    int rewardedAdverts = 0;
    MessageBus::Subscribe<AdsActionEvent>(*GameManager::Instance(), [&](const AdsActionEvent& event) {
        rewardedAdverts += event.eventName == AnalyticsEventMKTEnum::show_rewarded_ads;
    });
    SpirePilot pilot(*game);
    pilot.Play(1);
    EXPECT_EQ(rewardedAdverts, 0);
    const auto& [shoes, evolves] = pilot.Times();
    const float summit = GameManager::Instance()->TimePlayGame();
    ASSERT_EQ(evolves.size(), 5u);
    fmt::print("shoes at {:.0f} s, evolves at {:.0f} s, summit at {:.0f} s\n", fmt::join(shoes, ", "),
               fmt::join(evolves, ", "), summit);
    EXPECT_LT(shoes.at(0), 2 * kMinute);
    EXPECT_LT(evolves[0], 5 * kMinute);
    // Between 22 and 34 minutes of play time.
    EXPECT_NEAR(summit, 28 * kMinute, 6 * kMinute);

    const auto owned = [] {
        return std::tuple(Player().JumpPower(), Player().JumpCount(), Pref::IDModel_JumpEvoLegs(),
                          DataManager::Instance().OwnedPets().Count(),
                          JumpEvolutionFirstTimeTutorial::Instance()->Stage());
    };
    const auto before = owned();
    EXPECT_EQ(std::get<3>(before), 1);
    EXPECT_EQ(std::get<4>(before), JumpEvolutionFirstTimeTutorial::TutorialStage::Complete);
    game->Restart();
    game->Open("JumpEvolution");
    EXPECT_EQ(owned(), before);
}

TEST_F(SpireJourney, EachTierNeedsItsOwnPetAndNoMoreThanFourFifthsOfItsReach) {
    for (int pet = 0; pet < Spire::kTiers; ++pet) {
        EnterAs(pet);
        const float reach = FlyAsHighAsPossible();
        float height = 0;
        for (const Spire::Island& island : Islands()) {
            // Islands are taken from the bottom up, each measured from the one before: tops at 4
            // and 10 give rises of 4 and 6.
            const float rise = island.top.y - std::exchange(height, island.top.y);
            if (island.tier == pet) {
                // With a reach of 10, the pet's own islands may rise by 8 at most, and those of
                // the next tier must rise by more than 10.
                EXPECT_LE(rise, 0.8f * reach) << pet;
            } else if (island.tier == pet + 1) {
                EXPECT_GT(rise, reach) << pet;
            }
        }
    }
}

TEST_F(SpireJourney, TheFastestFlightsDoNotPassThroughIslands) {
    EnterAs(5);
    const Spire::Island& terrace = Spire::TerraceOf(0);
    // Straight below the terrace, so a flight that went higher would have to pass through it.
    game->Place(Flat(terrace.top));
    game->Wait(0.2);
    EXPECT_LT(FlyAsHighAsPossible(), terrace.top.y);

    const Spire::Island& high = Spire::TerraceOf(4);
    game->Place(high.top + kUp * 1.0f);
    // At 60 steps a second this would be 2.5 units a step, more than the 1 unit left above the
    // terrace.
    Player().SetVerticalVelocity(-150);
    game->Wait(0.5);
    EXPECT_NEAR(Position().y, high.top.y, 0.1f);
}

TEST_F(SpireJourney, TheBoughtStairsLeadToTheirTerracesOnFoot) {
    EnterAs(0);
    for (const StairSO& stair : Resources::Find<StairList>(StairList::kResource)->Entries()) stair.SetIsBuy(true);
    game->Restart();
    game->Open("JumpEvolution");

    const Spire::Island& last = Spire::TerraceOf(2);
    const auto walkTo = [&](Vec3 place) {
        return game->WaitUntil([&] {
            // Steers anew at each check and ignores height, so only the last expectation tells
            // whether the stairs were really climbed.
            const Vec3 way = Flat(place - Position());
            Player().PlayerInput().OnMove({way.x, way.z});
            return glm::length(way) < 0.3f;
        });
    };
    game->Place(Spire::OnOrbit(15, Spire::kStairRadius, 0));
    // Short steps keep the straight walks close to the curve of the stairs.
    for (float bearing = 20; bearing < last.bearing; bearing += 2) {
        ASSERT_TRUE(walkTo(Spire::OnOrbit(bearing, Spire::kStairRadius, 0))) << bearing;
    }
    ASSERT_TRUE(walkTo(last.top));
    EXPECT_NEAR(Position().y, last.top.y, 0.1f);
}

}  // namespace
