// The pilot's plan: which stage to play, and what to do about deaths and popups.
#include "playtest/pilot.h"

#include <algorithm>

#include "data/saves/pref.h"
#include "engine/scene/scene.h"
#include "flow/session/game_manager.h"
#include "player/player_controller.h"
#include "player/player_input_manager.h"
#include "playtest/guess_pilot.h"
#include "playtest/spire_pilot.h"

namespace {

constexpr int kMostDeathsInAStage = 5;
constexpr double kPatienceSeconds = 120;
// While the game runs freely, the buttons are looked through only this often; while something
// holds it up, after every frame.
constexpr double kSecondsBetweenGlances = 0.25;
constexpr float kPadReach = 4.8f;
constexpr float kRejoinReach = 3;
constexpr float kSameLevel = 1;

/// The point of the route that the player can walk to from where they stand, if any.
std::optional<std::size_t> RejoinAt(std::span<const RoutePoint> points, Vec3 position) {
    const auto distanceTo = [&](const RoutePoint& point) {
        const Vec3 offset = point.PositionNow() - position;
        // A point on another level counts as infinitely far, so one right overhead is not chosen.
        // If that goes for all of them, the distance test below fails too and the result is empty.
        return std::abs(offset.y) < kSameLevel ? glm::length(offset) : INFINITY;
    };
    // The first point wins whenever it is in reach, even if a later one is nearer: at 4 from the
    // first and 1 from the third, the stage still starts at its beginning.
    if (distanceTo(points.front()) < kPadReach) return 0;
    const auto nearest = std::ranges::min_element(points, {}, distanceTo);
    if (distanceTo(*nearest) < kRejoinReach) return nearest - points.begin();
    return std::nullopt;
}

}  // namespace

std::unique_ptr<Pilot> Pilot::For(GameDriver& game) {
    if (SessionInfo::IsInMode(GamePlayRoomMode::JumpEvolution)) return std::make_unique<SpirePilot>(game);
    if (SessionInfo::IsInMode(GamePlayRoomMode::Guess)) return std::make_unique<GuessPilot>(game);
    return std::make_unique<Pilot>(game);
}

Pilot::Pilot(GameDriver& game) : _game(game), _route(Scenes::FindFirst<CourseRoute>()) {
    if (!_route || !GameManager::Instance()) throw DriverError("there is no course here");
    // The driver's clock may be minutes along already, and counting from zero would use up the
    // patience at once.
    NoteProgress();
}

Test::PlayerController& Pilot::Player() { return *GameManager::Instance()->Player(); }

Vec3 Pilot::Position() { return Player().Object().Position(); }

int Pilot::CheckPointIndex() { return Pref::CheckPoint(); }

Pilot::Result Pilot::Play(std::optional<int> checkpoint) {
    const int stages = static_cast<int>(_route->stages.size());
    if (checkpoint && (*checkpoint < 0 || *checkpoint >= stages)) {
        throw DriverError(fmt::format("there is no checkpoint {}", *checkpoint));
    }
    const double start = _game.SecondsRun();
    NoteProgress();
    Result result;
    int furthest = CheckPointIndex();
    int deathsInStage = 0;
    // The saved checkpoint alone decides what is played next, so after a finished stage, a fall or
    // a death the loop simply reads it again.
    while (!IsFinished() && (!checkpoint || CheckPointIndex() < *checkpoint)) {
        _stage = CheckPointIndex();
        // Only a checkpoint beyond the furthest one so far counts as progress. Falling back to an
        // earlier one neither clears the deaths nor renews the patience.
        if (_stage > furthest) {
            furthest = _stage;
            deathsInStage = 0;
            NoteProgress();
        }
        try {
            // Makes every round take time, so that the patience runs out even if PlayStage keeps
            // returning at once.
            Frame();
            PlayStage(_stage);
        } catch (const Interruption interruption) {
            ReleaseControls();
            // After a fall, PlayStage picks between the route and the way back; after the end
            // screen, the loop condition ends the run.
            if (interruption != Interruption::Died) continue;
            ++result.deaths;
            if (++deathsInStage == kMostDeathsInAStage) Fail("died five times");
            AwaitRespawn();
        }
    }
    ReleaseControls();
    result.seconds = _game.SecondsRun() - start;
    return result;
}

// Waits for the ground because RejoinAt compares heights, which mean little in mid-air. After
// climbing back it just returns, and Play calls it again for the stage itself.
void Pilot::PlayStage(int stage) {
    while (!Player().IsGrounded()) Frame();
    const std::span<const RoutePoint> points = _route->stages.at(stage).points;
    if (const auto first = RejoinAt(points, Position())) return Follow(points.subspan(*first));
    ClimbBack();
}

void Pilot::ClimbBack() {
    constexpr float kBerth = 9;
    // Read here as well, since this can be called without Play, and Fail names the stage from it.
    _stage = CheckPointIndex();
    const std::span<const RoutePoint> way = _route->stages.at(_stage).wayBack;
    if (way.empty()) Fail("is off the route with no way back");
    // The ladder is on the pad's left, so go round by the left of whatever stands on the floor.
    const Vec3 foot = way.front().position;
    const Vec3 here = Position();
    if (glm::distance(here, foot) > kRejoinReach) {
        // Nine to the left of whichever is further left: from x 4 to a foot at x 10, the lane is
        // at x -5. The first walk goes out to it, the second along it, and Follow comes in to the
        // ladder.
        const float lane = std::min(here.x, foot.x) - kBerth;
        WalkTo({lane, foot.y, here.z});
        WalkTo({lane, foot.y, foot.z});
    }
    Follow(way);
    ReleaseControls();
}

void Pilot::Frame() {
    TurnCamera();
    _game.Frame();
    CheckPatience();
    // Comes before the offers, so that popups over a dead player are left to AwaitRespawn.
    if (Player().IsDie()) throw Interruption::Died;
    const bool heldUp = !GameManager::Instance()->IsPlaying() || Time::Scale() == 0 || _game.Advert();
    if (heldUp || _game.SecondsRun() - _lookedForOffersAt > kSecondsBetweenGlances) DeclineOffers();
}

void Pilot::DeclineOffers() {
    _lookedForOffersAt = _game.SecondsRun();
    // Has to come first: the end screen's own button also ends in /Close and would be tapped away
    // as an offer.
    if (IsFinished()) throw Interruption::Finished;
    const bool offered = std::ranges::any_of(_game.Buttons(), [](const auto& b) { return b.name.ends_with("/Close"); });
    // A tap takes frames, and a jump that is under way cannot spare them unless the game stands still.
    if (!offered || (!Player().IsGrounded() && Time::Scale() > 0 && !_game.Advert())) return;
    // The tap runs frames in which nobody steers, so a player on the ground would keep running the
    // way the stick was last pushed.
    if (Player().IsGrounded()) ReleaseControls();
    _game.CloseSomething();
}

void Pilot::AwaitRespawn() {
    while (Player().IsDie()) {
        // Uses the driver's own frames, since the pilot's Frame would throw for the same death
        // again.
        if (!_game.CloseSomething()) _game.Wait(kSecondsBetweenGlances);
        CheckPatience();
    }
    _game.Wait(kSecondsBetweenGlances);
}

void Pilot::ReleaseControls() {
    Test::PlayerInputManager& input = Player().PlayerInput();
    input.OnMove({});
    input.OnLook({});
    input.OnHighSpeed(false);
}

void Pilot::CheckPatience() const {
    if (_game.SecondsRun() - _progressAt > kPatienceSeconds) Fail("made no progress for two minutes");
}

void Pilot::Fail(std::string_view why) const {
    // Whoever catches the error may go on with the game, so the player is not left running.
    Player().PlayerInput().OnMove({});
    const Vec3 at = Position();
    throw DriverError(fmt::format("the pilot {} in stage {}, at ({:.1f}, {:.1f}, {:.1f})", why,
                                  _route->stages.at(_stage).name, at.x, at.y, at.z));
}
