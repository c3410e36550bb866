/*
 * Polls the agent for a navigation link once a frame and carries the object across it by hand,
 * since the agent's own crossing is switched off. StartLink is the watching loop; it awaits Cross,
 * which picks one of five movements, and each of those sets the object's position frame by frame.
 * Listeners hear of the link before the movement and again after it, and the agent gets control
 * back last, through CompleteLink. Crossing times follow from the agent's speed, so a faster agent
 * also jumps and climbs faster.
 */
#include "bots/agent_link_mover.h"

namespace Navro::AI {
namespace {

constexpr float kLongestJumpSeconds = 1;
constexpr float kLandingSeconds = 0.15f;
constexpr float kLadderTurnSeconds = 0.25f;
constexpr float kAtLadderMetres = 0.01f;

}  // namespace

// The old watch has to stop first, or two loops would move the same object. A link left
// uncompleted is crossed anew from wherever the object stands.
void AgentLinkMover::Respawn() {
    StopAllRoutines();
    StartRoutine(StartLink());
}

// The first entry for the area wins, so a later duplicate has no effect. A crossing without a link
// object takes the default.
OffMeshLinkMoveMethod AgentLinkMover::MethodFor(const NavAgent::Crossing& crossing) const {
    for (const LinkTraversalConfiguration& entry : settings.navMeshLinkTraversalTypes) {
        if (crossing.link && entry.areaType == crossing.link->settings.area) return entry.moveMethod;
    }
    return settings.defaultMoveMethod;
}

// For example, 6 metres at speed 4 take 1.5 seconds.
float AgentLinkMover::SecondsFor(Vec3 from, Vec3 to) const {
    return _agent->settings.speed > 0 ? glm::distance(from, to) / _agent->settings.speed : 0;
}

// With no current link this is the object's own position, so a movement towards it goes nowhere.
Vec3 AgentLinkMover::Landing() const {
    const auto& link = _agent->CurrentLink();
    return link ? link->end + kUp * _agent->settings.baseOffset : Object().Position();
}

Routine AgentLinkMover::StartLink() {
    _agent->settings.crossesLinks = false;
    for (;;) {
        if (const auto& link = _agent->CurrentLink()) {
            // Cross takes its crossing by value, so its copy outlasts any change to the agent's
            // current link.
            Routine crossing = Cross(*link, MethodFor(*link));
            co_await std::move(crossing);
        }
        co_await NextFrame{};
    }
}

Routine AgentLinkMover::Cross(NavAgent::Crossing crossing, OffMeshLinkMoveMethod method) {
    using enum OffMeshLinkMoveMethod;
    const float seconds = SecondsFor(crossing.start, crossing.end);
    onLinkStart.Raise(method);
    if (method == Teleport) Object().SetPosition(Landing());
    if (method == NormalSpeed) co_await MoveAtNormalSpeed();
    if (method == Parabola) co_await MoveParabola(seconds);
    if (method == Curve) co_await MoveCurve(seconds);
    if (method == Ladder) co_await MoveLadder(crossing.start, crossing.end);
    onLinkEnd.Raise(method);
    // The link is still open during this pause, which holds the agent at the landing for a moment.
    if (method == Parabola) co_await Seconds{kLandingSeconds};
    // This has to come last: Landing reads the current link while the movements run.
    _agent->CompleteLink();
}

Routine AgentLinkMover::MoveToTargetAtNormalSpeed(Vec3 target, float threshold) {
    // Followed apart from the object, whose position may come back from its parent's space a little changed.
    for (Vec3 at = Object().Position(); glm::distance(at, target) > threshold;) {
        // Without speed the steps would have no length and the loop would not end.
        if (_agent->settings.speed <= 0) {
            Object().SetPosition(target);
            break;
        }
        at = MoveTowards(at, target, _agent->settings.speed * Time::Delta());
        Object().SetPosition(at);
        co_await NextFrame{};
    }
}

// The height function is taken by value because the routine outlives the call that made it.
template <class Height>
Routine AgentLinkMover::MoveOverArc(float duration, Height height) {
    const Vec3 from = Object().Position();
    const Vec3 to = Landing();
    if (duration <= 0) Object().SetPosition(to);
    for (float t = 0; duration > 0 && t < 1;) {
        Object().SetPosition(Lerp(from, to, t) + kUp * height(t));
        t += Time::Delta() / duration;
        co_await NextFrame{};
    }
}

Routine AgentLinkMover::MoveParabola(float duration) {
    // A 6 metre link at speed 4 would take 1.5 seconds and is cut to 1. With a height of 8 the arc
    // peaks at t = 0.5, where 8 * (0.5 - 0.25) gives 2 metres.
    return MoveOverArc(std::min(duration, kLongestJumpSeconds),
                       [this](float t) { return settings.parabolaHeight * (t - t * t); });
}

Routine AgentLinkMover::MoveCurve(float duration) {
    return MoveOverArc(duration, [this](float t) { return settings.curve.Evaluate(t); });
}

Routine AgentLinkMover::MoveLadder(Vec3 start, Vec3 end) {
    // The climb sets position and rotation itself. If it is stopped midway both stay off, until
    // AIBotMovement::Respawn turns them on.
    _agent->settings.updatePosition = _agent->settings.updateRotation = false;
    // The ladder stands at the lower end, and is climbed facing the upper one.
    const bool upward = end.y > start.y;
    const Vec3 foot = Flat(upward ? start : end);
    const Vec3 facing = Normalized(Flat(upward ? end - start : start - end));
    // Approaches at the starting height: going down from 3 to 0, it first moves level to the point
    // above the foot, then descends.
    co_await MoveToTargetAtNormalSpeed(foot + kUp * start.y, kAtLadderMetres);
    co_await LookAtTargetForward(facing);
    co_await MoveOnLadder(foot + kUp * start.y, foot + kUp * end.y);
    _agent->settings.updatePosition = _agent->settings.updateRotation = true;
}

Routine AgentLinkMover::LookAtTargetForward(Vec3 forward) {
    const Quat from = Object().Rotation();
    const Quat to = LookRotation(forward);
    for (float t = 0; t < 1;) {
        Object().SetRotation(Slerp(from, to, t));
        t += Time::Delta() / kLadderTurnSeconds;
        co_await NextFrame{};
    }
    // The last step of the loop has t below 1, so the exact facing is set here.
    Object().SetRotation(to);
}

Routine AgentLinkMover::MoveOnLadder(Vec3 ladderStartPosition, Vec3 ladderEndPosition) {
    const float duration = SecondsFor(ladderStartPosition, ladderEndPosition);
    for (float t = 0; duration > 0 && t < 1;) {
        Object().SetPosition(Lerp(ladderStartPosition, ladderEndPosition, t));
        t += Time::Delta() / duration;
        co_await NextFrame{};
    }
    _agent->settings.updatePosition = true;
    Object().SetPosition(ladderEndPosition);
}

}  // namespace Navro::AI
