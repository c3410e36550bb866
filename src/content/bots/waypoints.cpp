#include "content/bots/waypoints.h"

#include "bots/ai_point_manager.h"

namespace Bots {
namespace {

// Places on a pad, beside its middle and ahead of it: x to the right, y along the way that the trail sets off. They
// leave the middle, and the camera's view of it from behind, to the player.
constexpr Vec2 kSpawnPlaces[] = {{-1.9f, -0.4f}, {1.9f, -0.4f}, {-1.7f, 0.7f}, {1.7f, 0.7f}};
constexpr Vec2 kRestPlaces[] = {{-1.6f, 1.1f}, {1.6f, 1.1f}, {-1.1f, 1.8f}, {1.1f, 1.8f}};
/// Before a hazard the player waits on the route itself, so bots wait to either side of it.
constexpr Vec2 kWaitPlaces[] = {{-1.1f, 0}, {1.1f, 0}};
constexpr float kRootAside = 1.4f;

const AiPoint::Settings kPadRest{.timeRestMin = 0, .timeRestMax = 1.6f, .isRest = true};
const AiPoint::Settings kHazardRest{.timeRestMin = 0.1f, .timeRestMax = 1, .isRest = true};
/// A bot is checked against the player's progress only at waypoints, so a long stage needs some.
constexpr int kMostFootholdsBetweenWaypoints = 10;
/// The cosine of a turn sharp enough that a bot cutting it would leave the route.
constexpr float kCornerCosine = 0.9f;

using Points = std::vector<Ref<AiPoint>>;

/// The ground around a trail's first foothold, facing the way in which the trail sets off.
class Pad {
public:
    Pad(std::span<const Foothold> trail, const NavMesh& mesh) : _mesh(mesh), _middle(trail.front().position) {
        if (trail.size() > 1) _facing = LookRotation(Flat(trail[1].position - _middle));
    }

    Quat Facing() const { return _facing; }
    /// Those of the places that the pad has room for; its middle if it has room for none.
    std::vector<Vec3> Fit(std::span<const Vec2> places) const {
        std::vector<Vec3> fitted;
        for (const Vec2& place : places) {
            const auto point = OnMesh(_mesh, _middle + _facing * Vec3(place.x, 0, place.y));
            if (point && _mesh.IsStraightWalk(_middle, *point)) fitted.push_back(*point);
        }
        if (fitted.empty()) fitted.push_back(_middle);
        return fitted;
    }

private:
    const NavMesh& _mesh;
    Vec3 _middle;
    Quat _facing{1, 0, 0, 0};
};

AiPoint& AddPoint(SceneObject& parent, std::string name, Vec3 position, const AiPoint::Settings& settings = {}) {
    return parent.AddChild(std::move(name)).SetPosition(position).Add<AiPoint>(settings);
}

void Lead(const Points& from, const Points& to) {
    for (const Ref<AiPoint>& point : from) point->settings.nextPoints = to;
}

bool IsCorner(const Trail& trail, std::size_t i) {
    const Vec3 in = Normalized(Flat(trail[i].position - trail[i - 1].position));
    const Vec3 out = Normalized(Flat(trail[i + 1].position - trail[i].position));
    return trail[i].reachedOnFoot && trail[i + 1].reachedOnFoot && glm::dot(in, out) < kCornerCosine;
}

/// Returns the section's last waypoints, which lead nowhere yet.
Points AddSection(SceneObject& section, const Trail& trail, const NavMesh& mesh, AiPoint& root) {
    const Pad pad(trail, mesh);
    SceneObject& spawns = section.AddChild(AIPointManager::kSpawnChild);
    for (const Vec3& place : pad.Fit(kSpawnPlaces))
        spawns.AddChild("Spawn").SetPosition(place).SetRotation(pad.Facing());

    Points open;
    for (const Vec3& place : pad.Fit(kRestPlaces)) open.emplace_back(AddPoint(root.Object(), "Rest", place, kPadRest));

    int skipped = 0;
    for (std::size_t i = 1; i + 1 < trail.size(); ++i) {
        if (!trail[i].isBeforeHazard && !IsCorner(trail, i) && ++skipped < kMostFootholdsBetweenWaypoints) continue;
        const std::string name = fmt::format("Waypoint {}", i);
        Points next;
        if (trail[i].isBeforeHazard) {
            for (const Vec3& place : Pad(std::span(trail).subspan(i), mesh).Fit(kWaitPlaces))
                next.emplace_back(AddPoint(section, name, place, kHazardRest));
        } else {
            next.emplace_back(AddPoint(section, name, trail[i].position));
        }
        Lead(open, next);
        open = next;
        skipped = 0;
    }
    return open;
}

}  // namespace

void AddWaypoints(std::span<const Trail> trails, const NavMesh& mesh, SceneObject& checkPointParent) {
    const int count = std::min(static_cast<int>(trails.size()), checkPointParent.ChildCount());
    Points open;
    for (int index = 0; index < count; ++index) {
        const Trail& trail = trails[index];
        if (trail.empty()) {
            Log::Error("Stage {} has no footing for the bots", index);
            continue;
        }
        SceneObject& section = checkPointParent.Child(index).AddChild("BotPoints");
        section.Add<AIPointManager>();
        const Vec2 aside[] = {{index % 2 ? kRootAside : -kRootAside, 0}};
        AiPoint& root = AddPoint(section, AIPointManager::kMoveChild, Pad(trail, mesh).Fit(aside).front());
        Lead(open, {root});
        open = AddSection(section, trail, mesh, root);
        if (index + 1 == count) Lead(open, {AddPoint(section, "End", trail.back().position, {.isEnd = true})});
    }
}

}  // namespace Bots
