#include "content/bots/course_mesh.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "framework/tag_const.h"

namespace Bots {
namespace {

/// Bots keep to the route, so what lies farther from it than this would only make the baking slow.
constexpr float kRouteReach = 2;
constexpr float kBoundsMargin = 4;
/// With the mesh's own margin, this keeps a bot's hit box off the traps.
constexpr float kTrapClearance = 0.2f;
constexpr float kStepToLadder = 0.35f;
constexpr float kMeshReach = 0.45f;
/// Walking down a greater difference than this, with no ramp, is a drop.
constexpr float kLeastDrop = 0.6f;

struct Leg {
    Vec3 from;
    Vec3 to;
};

bool IsBeside(const PlacedShape& shape, std::span<const Leg> legs) {
    const Bounds around = shape.WorldBounds().Grown(kRouteReach);
    return std::any_of(legs.begin(), legs.end(), [&](const Leg& leg) {
        const bool apart = glm::any(glm::lessThan(glm::max(leg.from, leg.to), around.min)) ||
                           glm::any(glm::greaterThan(glm::min(leg.from, leg.to), around.max));
        return !apart && shape.Nearest(leg.from, leg.to).distance <= kRouteReach;
    });
}

/// `covered` is the part of the route after one foothold, up to and including the next.
std::optional<LinkArea> LinkFor(std::span<const RoutePoint> covered, Vec3 from, Vec3 to, const NavMesh& mesh) {
    if (covered.size() == 1 && covered[0].travel == Travel::Climb) return kLadderArea;
    const auto all = [&](auto test) { return std::all_of(covered.begin(), covered.end(), test); };
    const bool walks = all([](const RoutePoint& point) { return !point.carrier && point.travel == Travel::Walk; });
    const bool slides = covered.size() == 1 && covered[0].travel == Travel::Slide;
    if (!walks && !slides) return kJumpArea;
    if (mesh.IsStraightWalk(from, to)) return std::nullopt;
    return walks && from.y - to.y > kLeastDrop ? kJumpArea : kRunArea;
}

/// A bot climbs straight up from its link's start, and a route stops a step short of the ladder.
Vec3 AtRungs(Vec3 foot, Vec3 top, const NavMesh& mesh) {
    return OnMesh(mesh, foot + Normalized(Flat(top - foot)) * kStepToLadder).value_or(foot);
}

}  // namespace

NavGeometry GeometryAlong(const CourseRoute& route, const SceneObject& course) {
    std::vector<Leg> legs;
    std::vector<const SceneObject*> carriers;
    for (const StageRoute& stage : route.stages) {
        for (std::size_t i = 0; i < stage.points.size(); ++i) {
            legs.push_back({stage.points[i > 0 ? i - 1 : 0].position, stage.points[i].position});
            if (stage.points[i].carrier) carriers.push_back(stage.points[i].carrier.Get());
        }
    }
    if (legs.empty()) return {};

    NavGeometry geometry{.bounds = {legs[0].to, legs[0].to}};
    for (const Leg& leg : legs) geometry.bounds = geometry.bounds.Merged({leg.to, leg.to});
    geometry.bounds = geometry.bounds.Grown(kBoundsMargin);

    for (const Collider* collider : course.GetAllInChildren<Collider>(Inactive::Include)) {
        const SceneObject& object = collider->Object();
        const bool isTrap = object.HasTag(TagConst::TRAP);
        PlacedShape shape = collider->Placed();
        if ((collider->IsTrigger() && !isTrap) || !IsBeside(shape, legs)) continue;
        if (std::any_of(carriers.begin(), carriers.end(),
                        [&](const SceneObject* carrier) { return object.IsWithin(*carrier); }))
            continue;
        if (isTrap) shape.halfSize += kTrapClearance;
        (isTrap ? geometry.hazards : geometry.solids).push_back(shape);
    }
    return geometry;
}

std::optional<Vec3> OnMesh(const NavMesh& mesh, Vec3 point) {
    std::optional<Vec3> place = mesh.NearestPoint(point, kMeshReach);
    // The mesh floats a little above the footing, and a bot may arrive at either height.
    if (place) place->y = (place->y + point.y) / 2;
    return place;
}

Trail LayTrail(const StageRoute& stage, NavSurface& surface) {
    const std::span<const RoutePoint> points = stage.points;
    Trail trail;
    std::size_t last = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto place = points[i].carrier ? std::nullopt : OnMesh(surface.Mesh(), points[i].position);
        if (!place) continue;
        std::optional<LinkArea> area;
        if (!trail.empty())
            area = LinkFor(points.subspan(last + 1, i - last), trail.back().position, *place, surface.Mesh());
        if (area) {
            Vec3 start = trail.back().position;
            if (area == kLadderArea) start = AtRungs(start, *place, surface.Mesh());
            surface.Object()
                .AddChild(fmt::format("{}, link to point {}", stage.name, i))
                .Add<NavLink>({.startPoint = start, .endPoint = *place, .area = *area});
        }
        trail.push_back({*place, !area, i + 1 < points.size() && !points[i + 1].cues.empty()});
        last = i;
    }
    return trail;
}

}  // namespace Bots
