/*
 * Plays a map of jump islands by doing one thing at each call of PlayStage: follow the guide, buy
 * shoes, evolve, climb, or else jump for power. The choice rests on free functions that read the
 * save, the prices and the player's jumps. Climbing goes island by island from ClimbTo through
 * HopTo to Fly, while shop visits enter with StepInto and tap with Press. These routes begin near
 * the ground, so ReturnToHub has to run first.
 */
#include "playtest/spire_pilot.h"

#include "content/courses/maps/evolution/spire_plan.h"
#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "flow/evolution/evolve_pet_unlock_conditions.h"
#include "flow/evolution/jump_evolution_first_time_tutorial.h"
#include "flow/session/game_manager.h"
#include "player/jump/jump_progress.h"
#include "player/player_controller.h"

using Spire::Island;
using Spire::Islands;
using Guide = JumpEvolutionFirstTimeTutorial;
namespace Rules = EvolvePetUnlockConditions;

namespace {

/// Coins take half a minute to come back, and a player does not climb without a break either.
constexpr double kSecondsBetweenClimbs = 25;
/// How fast a player taps when jumping only for power.
constexpr double kSecondsBetweenTaps = 0.3;
/// The share of a perfect flight that the pilot counts on.
constexpr float kSkill = 0.9f;
constexpr double kPopupSeconds = 0.5;
constexpr Vec3 kPathStart{0, 0, 4};

float Reach(const Test::PlayerController& player) {
    // Adds up the height factors of a full chain of jumps. Factors of 1 and 0.5 with a jump height
    // of 2 give 3, of which nine tenths, 2.7, are counted on.
    const JumpRules rules = player.Jumps().Rules();
    float factors = 0;
    for (int jump = 1; jump <= player.JumpCount(); ++jump) {
        factors += rules.HeightFactor(player.JumpCount(), player.JumpPower(), jump);
    }
    return factors * player.settings.movement.jumpHeight * kSkill;
}

/// Null while even the first is out of reach.
const Island* HighestTerraceWithin(float reach) {
    const Island* highest = nullptr;
    float height = 0;
    for (const Island& island : Islands()) {
        // Compares the rise from the island before, not the height above ground. With tops at 2, 5
        // and 12 and a reach of 4, the rises are 2, 3 and 7, so the search ends at the third. The
        // islands must be listed from the bottom up.
        if (island.top.y - std::exchange(height, island.top.y) > reach) break;
        if (island.isTerrace) highest = &island;
    }
    return highest;
}

const ShoeData* NextCoinShoe() {
    const ShoeData* shoe = DataManager::Instance().Shoe()->TryGetShoeData(Pref::JumpEvoLegsMaxProgressUnlockedId() + 1);
    return shoe && shoe->priceAds <= 0 ? shoe : nullptr;
}

const ShoeData* AffordableShoe() {
    const ShoeData* shoe = NextCoinShoe();
    return shoe && Pref::GameCoin() >= shoe->coinPrice ? shoe : nullptr;
}

bool LacksCups() {
    const std::optional<Rules::Deps> found = Rules::TryGetDeps();
    if (!found) throw DriverError("the spire's rules are not running");
    const Rules::Deps& deps = *found;
    return Rules::CanEvolveNext(deps.evo) && Pref::EvoCupCount() < Rules::GetCupCostForEvolve(deps.jump, deps.evo);
}

bool IsStanding(const Test::PlayerController& player) { return player.IsGrounded() && player.VerticalVelocity() <= 0; }
float PlayTime() { return GameManager::Instance()->TimePlayGame(); }

}  // namespace

void SpirePilot::PlayStage(int stage) {
    if (stage > 0) return Pilot::PlayStage(stage);
    const auto wealth = [] { return std::tuple(Player().JumpPower(), Pref::GameCoin(), Pref::EvoCupCount()); };
    const auto before = wealth();
    ReturnToHub();
    // Each of these returns whether it acted, and the first that does ends the stage. Jumping for
    // power is what remains when nothing can be bought or reached.
    if (!FollowGuide() && !BuyShoes() && !Evolve() && !Climb()) JumpForPower();
    if (wealth() != before) NoteProgress();
}

bool SpirePilot::FollowGuide() {
    using enum Guide::TutorialStage;
    const Guide& guide = *Guide::Instance();
    switch (guide.Stage()) {
        case MapPoint1:
        case MapPoint2:
        case MapPoint3:
            ClimbTo(Islands()[2]);
            return true;
        case ShoeShop:
            VisitShoeShop();
            return true;
        case EggShop:
            BuyEgg(guide.FindFirstEggTarget()->Position());
            return true;
        default:
            return false;
    }
}

bool SpirePilot::BuyShoes() {
    // The coins are saved for the guide's egg first.
    if (!AffordableShoe() || Guide::Instance()->Stage() != Guide::TutorialStage::Complete) return false;
    VisitShoeShop();
    return true;
}

bool SpirePilot::Evolve() {
    if (!Rules::MeetsEvolveHandTutorialGameplayConditions() || LacksCups()) return false;
    CloseAll();
    Press("Hud/JumpPower/Evolve");
    Press("Evolve/ForCups");
    _times.evolves.push_back(PlayTime());
    CloseAll();
    return true;
}

bool SpirePilot::Climb() {
    const Island* terrace = HighestTerraceWithin(Reach(Player()));
    if (!terrace) return false;
    if (terrace == &Islands().back()) {
        ClimbTo(*terrace);
        return true;
    }
    const bool isPowerFull = Rules::MeetsEvolveHandTutorialGameplayConditions();
    // A climb needs a purpose, either cups or a shoe to save for. The break between climbs is
    // skipped once the conditions for evolving are met.
    if (!(LacksCups() || NextCoinShoe()) || (!isPowerFull && _game.SecondsRun() < _nextClimbAt)) return false;

    ClimbTo(*terrace);
    // Keeps walking to the stand until the player is back near the ground, so it ends only if
    // something brings the player down.
    while (Position().y > 1) {
        Steer(terrace->CupStand());
        Frame();
    }
    CloseAll();
    _nextClimbAt = _game.SecondsRun() + kSecondsBetweenClimbs;
    return true;
}

void SpirePilot::JumpForPower() {
    // Fly makes the first jump itself, so the first tap in the air is due 0.3 seconds from now.
    double lastTap = _game.SecondsRun();
    const auto isTapDue = [&] {
        if (_game.SecondsRun() < lastTap + kSecondsBetweenTaps) return false;
        lastTap = _game.SecondsRun();
        return true;
    };
    Fly([] {}, isTapDue);
}

// Shops.

void SpirePilot::VisitShoeShop() {
    StepInto(Spire::kShoeShop, "ShoeShop/Close");
    while (const ShoeData* shoe = AffordableShoe()) {
        Press(fmt::format("ShoeShop/Shoe{}", shoe->id));
        Press("ShoeShop/Buy");
        // The loop asks again for an affordable shoe, so a purchase that changed neither the coins
        // nor the highest unlocked shoe would be tried forever.
        if (!shoe->IsBuy()) throw DriverError(fmt::format("shoe {} could not be bought", shoe->id));
        _times.shoes.push_back(PlayTime());
    }
    CloseAll();
    RunTo(kPathStart);
}

void SpirePilot::BuyEgg(Vec3 stand) {
    StepInto(stand, "EggShop/Coin");
    Press("EggShop/Coin");
    Press("EggReward/Close");
    CloseAll();
    RunTo(kPathStart);
}

void SpirePilot::StepInto(Vec3 stand, std::string_view button) {
    // Stops 3 short of the stand on the side of the path, so that popups are closed before it
    // steps in. A stand at 10, 0, 4 is approached by way of 7, 0, 4.
    RunTo(stand + Normalized(Flat(kPathStart - stand)) * 3.0f);
    CloseAll();
    if (!_game.WaitUntil([&] { return Steer(stand), _game.HasButton(button); })) {
        throw DriverError(fmt::format("the stand did not offer {}", button));
    }
    Steer(Position());
    _game.Wait(kPopupSeconds);
}

void SpirePilot::Press(std::string_view button) {
    _game.TapWhenShown(button);
    _game.Wait(kPopupSeconds);
}

void SpirePilot::CloseAll() {
    Steer(Position());
    do {
        _game.Wait(kPopupSeconds);
    } while (_game.CloseSomething());
}

// Getting about.

void SpirePilot::RunTo(Vec3 place) {
    while (!Steer(place)) Frame();
}

void SpirePilot::ReturnToHub() {
    if (Position().y < 1) return;
    const Vec3 outward = Normalized(Flat(Position() - Spire::kAxis));
    for (const Vec3 offTheEdge = Position() + outward * 30.0f; Position().y > 1; Frame()) {
        // On the ground it runs for a point far out. In the air it drifts outward until it falls
        // faster than 5, then aims at its own place and drops.
        Steer(Player().IsGrounded() ? offTheEdge
                                    : Position() + outward * (Player().VerticalVelocity() > -5 ? 1.0f : 0.0f));
    }
    // Round the outside of the low islands.
    const float bearing = Repeat(180 - YawOf(Position() - Spire::kAxis), 360);
    // Goes round in steps of 15 degrees: a bearing of 40 gives stops at 40, 25 and 10 before the
    // last run to the front.
    for (float left = bearing; left > 0; left -= 15) RunTo(Spire::OnOrbit(left, Spire::kOrbitRadius + 4, 0));
    RunTo({0, 0, 14});
}

void SpirePilot::Fly(const std::function<void()>& steer, const std::function<bool()>& wantsAnotherJump) {
    constexpr double kLiftOffSeconds = 0.1;
    PressJump();
    const double airborneAt = _game.SecondsRun() + kLiftOffSeconds;
    // The player may still count as standing just after the press, so landing is not tested for
    // during the first 0.1 seconds.
    while (_game.SecondsRun() < airborneAt || !IsStanding(Player())) {
        // The jumps left are tested first, because JumpForPower's callback moves its tap time on
        // whenever it says yes.
        if (_game.SecondsRun() >= airborneAt && Player().AirJumpsRemaining() > 0 && wantsAnotherJump()) PressJump();
        steer();
        Frame();
    }
}

void SpirePilot::HopTo(const Island& island) {
    // Up beside the island first, or its underside would end the flight.
    const Vec3 beside = island.top + Normalized(Flat(Position() - island.top)) * (island.radius + 0.8f);
    // Saves the air jumps until the rise is nearly spent, and asks for no more once the player is
    // 1 above the top or over the island.
    const auto needsHeight = [&] {
        const bool isOver = glm::length(Flat(island.top - Position())) < island.radius;
        return Player().VerticalVelocity() < 1 && Position().y < island.top.y + 1 && !isOver;
    };
    Fly([&] { Steer(Position().y > island.top.y ? island.top : beside); }, needsHeight);
}

void SpirePilot::ClimbTo(const Island& goal) {
    RunTo(kPathStart);
    RunTo(Islands().front().top - kForward * (Islands().front().radius + 0.9f));
    for (const Island& island : Islands()) {
        HopTo(island);
        if (std::abs(Position().y - island.top.y) > 0.3f) {
            throw DriverError(fmt::format("the pilot missed the island at {:.0f} m", island.top.y));
        }
        NoteProgress();
        RunTo(island.top);
        // Compares addresses, so the goal must be an element of Islands itself, not a copy.
        // Returning here also keeps the next line from reaching past the last island.
        if (&island == &goal) return;
        const Island& next = *(&island + 1);
        RunTo(island.top + Normalized(Flat(next.top - island.top)) * (island.radius - 0.4f));
    }
}
