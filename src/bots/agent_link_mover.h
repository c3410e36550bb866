#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/navigation/nav_agent.h"
#include "engine/tween/curve.h"

namespace Navro::AI {

enum class OffMeshLinkMoveMethod { Teleport, NormalSpeed, Parabola, Curve, Ladder };

/// Carries the agent on its object across each navigation link that it comes to, in the way that the link's area asks.
class AgentLinkMover final : public Component {
public:
    struct LinkTraversalConfiguration {
        OffMeshLinkMoveMethod moveMethod = OffMeshLinkMoveMethod::Teleport;
        int areaType = 0;
    };
    using LinkEvent = Signal<OffMeshLinkMoveMethod>;

    struct Settings {
        OffMeshLinkMoveMethod defaultMoveMethod = OffMeshLinkMoveMethod::Parabola;
        ::Curve curve;             ///< Metres above the straight line, over the crossing's time from 0 to 1.
        float parabolaHeight = 8;  ///< The arc peaks a quarter of this above the straight line.
        std::vector<LinkTraversalConfiguration> navMeshLinkTraversalTypes;
    } settings;

    LinkEvent onLinkStart;
    LinkEvent onLinkEnd;

    /// Starts watching for links afresh.
    void Respawn();
    /// A crossing under way stays where it is.
    void Stop() { StopAllRoutines(); }

private:
    void OnCreate() override { _agent = Object().Require<NavAgent>(); }
    OffMeshLinkMoveMethod MethodFor(const NavAgent::Crossing& crossing) const;
    /// 0 for a crossing of no length, or at no speed.
    float SecondsFor(Vec3 from, Vec3 to) const;
    Vec3 Landing() const;

    Routine StartLink();
    Routine Cross(NavAgent::Crossing crossing, OffMeshLinkMoveMethod method);
    Routine MoveAtNormalSpeed() { return MoveToTargetAtNormalSpeed(Landing(), _agent->settings.stoppingDistance); }
    Routine MoveToTargetAtNormalSpeed(Vec3 target, float threshold);
    Routine MoveParabola(float duration);
    Routine MoveCurve(float duration);
    template <class Height>
    Routine MoveOverArc(float duration, Height height);
    Routine MoveLadder(Vec3 start, Vec3 end);
    Routine MoveOnLadder(Vec3 ladderStartPosition, Vec3 ladderEndPosition);
    Routine LookAtTargetForward(Vec3 forward);

    Ref<NavAgent> _agent;
};

}  // namespace Navro::AI
