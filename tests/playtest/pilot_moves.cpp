// The pilot's hands: how each kind of move is steered and timed.
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "player/player_controller.h"
#include "player/player_input_manager.h"
#include "playtest/pilot.h"

namespace {

/// More than half of what the player runs in the longest frame, so that it cannot be overshot for ever.
constexpr float kArrivalRadius = 0.15f;
constexpr float kHoldRadius = 0.25f;
constexpr float kLookAhead = 0.7f;
constexpr float kSameLevel = 0.7f;
constexpr float kFallenBelow = 1.5f;
// A jump is tried only within this part of the distance that the tuning allows, which leaves a
// margin for a late start or a moving target.
constexpr float kShareOfReach = 0.72f;
/// Brushing a moving platform from below takes a jump's speed away, so those are boarded from about level.
constexpr float kHighestRaft = 0.3f;
constexpr float kHighestLedge = 0.8f;
constexpr float kLowestLanding = -1.5f;
constexpr float kCameraDegreesPerSecond = 200;

float CameraYaw() { return YawOf(Camera::Main()->Object().Forward()); }

bool Holds(const Cue& cue, float secondsWaited) {
    switch (cue.kind) {
        case Cue::Kind::Shown:
            return cue.object->IsActiveInHierarchy();
        case Cue::Kind::Hidden:
            return !cue.object->IsActiveInHierarchy();
        case Cue::Kind::Solid:
            return cue.object->Require<Collider>().IsActiveAndEnabled();
        case Cue::Kind::Near:
            return glm::distance(cue.object->Position(), cue.place) <= cue.amount;
        case Cue::Kind::Away:
            return glm::distance(cue.object->Position(), cue.place) > cue.amount;
        case Cue::Kind::Pause:
            break;
    }
    // Only a pause gets here, and its amount is in seconds, while for Near and Away it is a
    // distance.
    return secondsWaited >= cue.amount;
}

/// From take-off to landing that much higher.
float FlightSeconds(const Test::MovementTuning& tuning, float rise) {
    const float gravity = -tuning.gravity;
    // The time up to the top plus the time down from it. With a jump height of 2 and a gravity of
    // -16, a level jump takes 0.5 + 0.5 seconds, and a landing 1.5 higher takes 0.5 + 0.25. A rise
    // above the jump height counts as landing at the top, which keeps the root real.
    return std::sqrt(2 * tuning.jumpHeight / gravity) +
           std::sqrt(2 * std::max(tuning.jumpHeight - rise, 0.0f) / gravity);
}

/// A little further along the line than the player is: aiming there holds the line against a wind.
Vec3 AheadOnLine(Vec3 from, Vec3 to, Vec3 position) {
    const Vec3 line = Flat(to - from);
    const float along = glm::dot(position - from, Normalized(line)) + kLookAhead;
    return along >= glm::length(line) ? to : from + Normalized(line) * std::max(along, 0.0f);
}

}  // namespace

void Pilot::Follow(std::span<const RoutePoint> points) {
    // The first point is walked to whatever its own travel says, and its cues are not awaited. Its
    // carrier and offset are kept, so that a moving one is tracked. The span must not be empty.
    Arrive({.position = Position()}, {points[0].position, Travel::Walk, {}, points[0].carrier, points[0].offset});
    for (std::size_t i = 1; i < points.size(); ++i) {
        for (const Cue& cue : points[i].cues) Await(cue, points[i - 1]);
        Cross(points[i - 1], points[i]);
    }
}

void Pilot::WalkTo(Vec3 place) { Arrive({.position = Position()}, {.position = place}); }

void Pilot::Cross(const RoutePoint& from, const RoutePoint& to) {
    // Every move but a climb is made with the camera facing yaw 0. TurnCamera brings it round over
    // the following frames.
    _cameraYaw = 0;
    switch (to.travel) {
        case Travel::Walk:
        case Travel::Slide:
            break;
        case Travel::Jump:
            // Between two fixed points there is nothing to time, so the jump starts at once.
            if (from.carrier || to.carrier) AwaitReach(from, to);
            // Set ahead of the take-off, because the line after the switch is reached only once
            // the jump has begun.
            Player().PlayerInput().OnHighSpeed(to.sprint);
            TakeOff(to);
            break;
        case Travel::Climb:
            // A ladder is climbed by pushing away from the camera.
            _cameraYaw = YawOf(to.position - from.position);
            while (std::abs(DeltaAngle(CameraYaw(), _cameraYaw)) > 45) HoldAt(from);
            break;
        case Travel::Float:
            // Steers for the via point until the player has risen to its height; only then does
            // Arrive head for the goal.
            for (; Position().y < to.via.y; Frame()) Steer(to.via);
            break;
        case Travel::Launch:
            // Keeps to the via point until something throws the player upwards, and the flight is
            // then steered by Arrive.
            for (; Player().VerticalVelocity() <= 0; Frame()) Steer(to.via);
            break;
    }
    Player().PlayerInput().OnHighSpeed(to.sprint);
    Arrive(from, to);
}

void Pilot::Await(const Cue& cue, const RoutePoint& at) {
    // A cue that never holds does not hang the run: the frames in HoldAt throw once the patience
    // is used up.
    for (const float since = Time::Now(); !Holds(cue, Time::Now() - since);) HoldAt(at);
}

void Pilot::AwaitReach(const RoutePoint& from, const RoutePoint& to) {
    const Test::MovementTuning& tuning = Player().settings.movement;
    const auto isInReach = [&](Vec3 landing) {
        const Vec3 leap = landing - Position();
        // From a carrier to a fixed point any drop is accepted; other landings may be at most 1.5
        // below the player.
        const bool sinksAway = from.carrier && !to.carrier;
        return leap.y <= (to.carrier ? kHighestRaft : kHighestLedge) && (sinksAway || leap.y >= kLowestLanding) &&
               glm::length(Flat(leap)) <= kShareOfReach * tuning.moveSpeed * FlightSeconds(tuning, leap.y);
    };
    // Watched over several steps, since a single frame may hold none.
    constexpr float kWatchSeconds = 3 * Time::kFixedStep;
    while (true) {
        const Vec3 before = to.PositionNow();
        const float since = Time::Now();
        while (Time::Now() - since < kWatchSeconds) HoldAt(from);
        const Vec3 now = to.PositionNow();
        const Vec3 velocity = (now - before) / (Time::Now() - since);
        // Where the target will be when the player comes down: moving sideways at 2 a second, it
        // is 1.6 further on after a flight of 0.8 seconds. Both this place and the present one
        // must be in reach, and the target must not be rising noticeably.
        const Vec3 atLanding = now + Flat(velocity) * FlightSeconds(tuning, now.y - Position().y);
        if (Player().IsGrounded() && velocity.y <= 0.1f && isInReach(now) && isInReach(atLanding)) return;
    }
}

void Pilot::TakeOff(const RoutePoint& to) {
    PressJump();
    // The press waits for the next fixed step.
    while (Player().PlayerInput().jump && Player().IsGrounded()) {
        // Keeps running at the target meanwhile, so that the jump starts with speed in the right
        // direction.
        Steer(to.PositionNow());
        Frame();
    }
}

void Pilot::Arrive(const RoutePoint& from, const RoutePoint& to) {
    while (true) {
        // Both ends are read again in each round, since a carrier may have moved them.
        const Vec3 start = from.PositionNow();
        const Vec3 goal = to.PositionNow();
        const bool standing = Player().IsGrounded() && Player().CanJump() && Player().IsIn<Test::OnGroundState>();
        // Measured from the lower end, so that a step down is not taken for a fall: on the way
        // from height 5 to 2, only standing below 0.5 counts. Play then decides how to get back.
        if (standing && Position().y < std::min(start.y, goal.y) - kFallenBelow) throw Interruption::Fell;

        const bool there = glm::length(Flat(goal - Position())) < kArrivalRadius;
        // The height is tested as well, since Steer looks only at the flat distance and the player
        // may be right under the goal.
        if (there && standing && std::abs(goal.y - Position().y) < kSameLevel) return;
        const bool keepsToLine = to.travel == Travel::Walk && !from.carrier && !to.carrier;
        Steer(keepsToLine ? AheadOnLine(start, goal, Position()) : goal);
        Frame();
    }
}

void Pilot::HoldAt(const RoutePoint& point) {
    const Vec3 place = point.PositionNow();
    // Close enough, it aims at the player's own position, which makes Steer let go of the stick.
    Steer(glm::length(Flat(place - Position())) > kHoldRadius ? place : Position());
    Frame();
}

bool Pilot::Steer(Vec3 place) {
    const Vec3 offset = Flat(place - Position());
    const bool there = glm::length(offset) < kArrivalRadius;
    // The stick is read relative to the camera, so the direction is turned back by the camera's
    // yaw: a goal straight ahead of the camera becomes a push forward. The push is full or
    // nothing.
    const Vec3 stick = there ? Vec3(0) : Euler(0, -CameraYaw(), 0) * Normalized(offset);
    Player().PlayerInput().OnMove({stick.x, stick.z});
    return there;
}

void Pilot::PressJump() {
    Player().PlayerInput().OnJump(true);
    Player().PlayerInput().OnJump(false);
}

void Pilot::TurnCamera() {
    // At 60 frames a second this is about 3.3 degrees a frame. Less than 3 degrees off is left
    // alone, which keeps the camera from swinging to and fro around its goal.
    const float most = kCameraDegreesPerSecond * static_cast<float>(_game.FrameSeconds());
    const float turn = DeltaAngle(CameraYaw(), _cameraYaw);
    Player().PlayerInput().OnLook({std::abs(turn) < 3 ? 0 : glm::clamp(turn, -most, most), 0});
}
