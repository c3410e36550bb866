/*
 * Moves agents along corner paths found by the current NavSurface's mesh. SetDestination fills the
 * path, and in the agents phase Advance walks the frame's distance, drops the feet onto the ground
 * and derives the velocity from the movement that resulted. With crossesLinks off, WalkFrom stops
 * at a link and records a crossing; until that is cleared, Advance turns the agent but does not
 * move it.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_surface.h"
#include "engine/physics/physics.h"

namespace {

constexpr float kGroundSearch = 0.5f;
constexpr float kNearlyAcross = 2.5f;

}  // namespace

class AgentSystem final : public FrameSystem {
public:
    std::vector<NavAgent*> agents;

private:
    void OnPhase(FramePhase phase) override {
        // A zero delta would divide by zero in Advance's velocity.
        if (phase != FramePhase::Agents || Time::Delta() <= 0) return;
        for (NavAgent* agent : agents) agent->Advance(Time::Delta());
    }
};

void NavAgent::OnEnable() { RunState<AgentSystem>().agents.push_back(this); }

void NavAgent::OnDisable() {
    std::erase(RunState<AgentSystem>().agents, this);
    ClearPath();
}

void NavAgent::ClearPath() {
    _path.clear();
    _next = 0;
    _crossing.reset();
    _velocity = {};
}

bool NavAgent::SetDestination(Vec3 destination) {
    // One that is sent elsewhere in the middle of a crossing goes on from the nearer end.
    Vec3 from = Feet();
    if (_crossing) {
        from = glm::distance(from, _crossing->start) < glm::distance(from, _crossing->end) ? _crossing->start
                                                                                           : _crossing->end;
    }
    // This resets the crossing, so the starting point has to be chosen above.
    ClearPath();
    const NavSurface* surface = NavSurface::Current();
    return surface && surface->Mesh().FindPath(from, destination, _path);
}

void NavAgent::Warp(Vec3 position) {
    ClearPath();
    SetFeet(OnGround(position));
}

void NavAgent::CompleteLink() {
    if (!_crossing) return;
    if (glm::distance(Feet(), _crossing->end) > kNearlyAcross) SetFeet(OnGround(_crossing->end));
    _crossing.reset();
}

void NavAgent::Advance(float seconds) {
    _velocity = {};
    if (_isStopped) return;
    if (_crossing) return TurnToward(_crossing->end - _crossing->start, seconds);
    if (!HasPath() || !settings.updatePosition) return;

    const Vec3 before = Feet();
    SetFeet(OnGround(WalkFrom(before, settings.speed * seconds)));
    _velocity = (Feet() - before) / seconds;
    TurnToward(_velocity, seconds);
}

Vec3 NavAgent::WalkFrom(Vec3 feet, float distance) {
    for (; HasPath(); ++_next) {
        const NavMesh::Corner& corner = _path[_next];
        const float away = glm::length(Flat(corner.position - feet));
        // Only the last corner is stopped short of. At 2 m with a stopping distance of 0.5, 1.5 m
        // are walked; the cap at `away` keeps the step from turning negative.
        const float shortBy = _next + 1 == _path.size() ? std::min(settings.stoppingDistance, away) : 0;
        const float walked = std::min(distance, away - shortBy);
        feet = away > 0 ? glm::mix(feet, corner.position, walked / away) : corner.position;
        if (distance < away - shortBy) break;
        // What is left goes towards the next corner: with 1 m to walk and a corner 0.4 m off, 0.6
        // m remain.
        distance -= walked;

        if (corner.link >= 0 && !settings.crossesLinks) {
            const NavSurface* surface = NavSurface::Current();
            // FindPath puts the landing right after a link's corner, so `_next` stays in range and
            // the walk resumes there.
            _crossing = {corner.position, _path[++_next].position, surface ? surface->Link(corner.link) : nullptr};
            break;
        }
    }
    return feet;
}

Vec3 NavAgent::OnGround(Vec3 feet) const {
    // The ray starts 0.5 m above the feet and ends 0.5 m below them; without a hit the given
    // height stands.
    const auto hit =
        Physics::CastRay(feet + kUp * kGroundSearch, -kUp, 2 * kGroundSearch, settings.ground, Triggers::Ignore);
    return hit ? hit->point : feet;
}

void NavAgent::TurnToward(Vec3 direction, float seconds) {
    if (!settings.updateRotation || Normalized(Flat(direction)) == Vec3(0)) return;
    Object().SetRotation(
        RotateTowards(Object().Rotation(), LookRotation(Flat(direction)), settings.turnSpeed * seconds));
}
