/*
 * Builds a course as a chain in which each stage starts at the edge of the last pad and ends by
 * adding the next one. Every pad brings a checkpoint, a route entry and a section, so those three
 * lists grow together and share one index. The stage that follows a pad builds into that pad's
 * section and route entry. Complete comes last, because the floor, the sections to show and the
 * scenery are worked out from everything laid before.
 */
#include "content/courses/kit/course.h"

#include "content/courses/kit/check_point_pad.h"
#include "content/courses/kit/finish_gate.h"
#include "content/courses/kit/scenery.h"
#include "course/turrets/bullet_pooling.h"
#include "course/visibility/far_sleepers.h"
#include "engine/core/type_name.h"
#include "engine/graphics/environment.h"
#include "engine/physics/collider.h"
#include "flow/session/check_point.h"
#include "flow/triggers/box_event_trigger.h"
#include "framework/layers.h"
#include "framework/tag_const.h"

namespace {

constexpr float kPadRadius = 2.8f;
constexpr float kWidePadRadius = 4.6f;
constexpr float kGapBeforePad = 1.5f;
constexpr float kPadSeenFrom = 150;
constexpr float kFlagSeenFrom = 90;
constexpr int kSectionsBehind = 1;
constexpr int kSectionsAhead = 3;

constexpr float kFloorMargin = 70;
constexpr float kFloorThickness = 4;
constexpr float kNetMargin = 500;
constexpr float kNetDepth = 25;
constexpr float kNetThickness = 30;

}  // namespace

Course::Course(SceneObject& root, Theme theme) : _ground{std::move(theme)} {
    _built.root = root;
    _built.route = root.Add<CourseRoute>();
    _built.checkPointParent = root.AddChild("CheckPoints");
    // The theme is read from _ground here, because the parameter has already been moved from.
    root.Add<Environment>(_ground.theme.atmosphere);
    root.AddChild("Bullets").Add<BulletPooling>();
    AddCheckPoint(_built.start, {});
}

Platform Course::AddCheckPoint(Vec3 top, const StageBuilder::Furnisher& furnish) {
    const int index = static_cast<int>(_checkPoints.size());
    // The radius is kept for BeginStage, which starts the next stage at this pad's rim. The start
    // and furnished pads are wide, 4.6 against 2.8.
    _padRadius = furnish || index == 0 ? kWidePadRadius : kPadRadius;

    // The pad is not part of the section: far ahead, the pads alone show where the course leads.
    SceneObject& pad = Root().AddChild("Pad", top);
    const Footing footing = MakeSolid(pad, _ground, Footing::Role::Pad, Outline::Round, Vec2(2 * _padRadius));
    Dress(pad, _ground.theme, footing);

    _checkPoints.push_back(&AddCheckPointOnPad(*_built.checkPointParent, top, _padRadius, index));
    _built.route->stages.emplace_back().wayBack = AddWayBack(*_checkPoints.back(), _ground.theme, footing);
    LimitDrawDistance(pad, kPadSeenFrom);
    LimitDrawDistance(_checkPoints.back()->Object(), kFlagSeenFrom);
    // Only the group of looks is handed over; the trigger and the respawn point lie outside it.
    Root().GetOrAdd<FarSleepers>().Add(*_checkPoints.back()->settings.parentGroup, kFlagSeenFrom);

    SceneObject& section = Root().AddChild(fmt::format("Section {}", index));
    _built.sections.emplace_back(section.Add<Map>());
    // The spot is 1.8 inside the right rim and belongs to the section, so it is shown and hidden
    // with the section while the pad is not.
    if (furnish) furnish(section.AddChild("Spot", top + kRight * (_padRadius - 1.8f)));
    return {&pad, top, footing};
}

StageBuilder Course::BeginStage(const std::type_info& kind) {
    const int index = static_cast<int>(_checkPoints.size()) - 1;
    StageRoute& route = _built.route->stages.back();
    route.name = fmt::format("{}: {}", index, SimpleTypeName(kind));

    // Taking the heading also resets it to 0, which is what limits Turn to a single stage.
    const Quat heading = Euler(0, std::exchange(_heading, 0), 0);
    const Vec3 padEdge = _checkPoints.back()->Object().Position() + heading * kForward * _padRadius;
    SceneObject& root = _built.sections.back()->Object().AddChild("Stage", padEdge).SetLocalRotation(heading);
    return StageBuilder(_ground, root, route, index, _padRadius);
}

// The pad's middle goes one gap and one radius past the cursor, 4.3 for a plain pad and 6.1 for a
// wide one, so the gap to its rim is 1.5 either way. The radius must agree with the one that
// AddCheckPoint picks.
void Course::EndStage(StageBuilder& stage) {
    const float radius = stage.LastPadFurnisher() ? kWidePadRadius : kPadRadius;
    const Platform pad{.top = stage.cursor + kForward * (kGapBeforePad + radius),
                       .footing = {Footing::Role::Pad, Outline::Round, Vec2(2 * radius)}};
    stage.JumpOnto(pad);
    stage.WalkTo(pad.top);
    AddCheckPoint(stage.ToWorld(pad.top), stage.LastPadFurnisher());
}

// The finish is begun like a stage but never ended, so no checkpoint follows it. The floor is
// added before the scenery, whose own footprints would otherwise widen it.
BuiltCourse Course::Complete() {
    StageBuilder last = BeginStage(typeid(FinishGate));
    _built.finish = FinishGate{}.Build(last);
    AssignSections();
    AddFloor();

    std::vector<Vec3> line;
    line.reserve(_checkPoints.size() + 1);
    for (const CheckPoint* checkPoint : _checkPoints) line.push_back(checkPoint->Object().Position());
    line.push_back(last.ToWorld(last.cursor));
    AddScenery(Root().AddChild("Scenery"), _ground, line);
    return _built;
}

// Checkpoint i shows the sections from i - 1 to i + 3, cut off at both ends of the course. With
// ten checkpoints, number 0 shows 0 to 3, number 5 shows 4 to 8 and number 9 shows 8 and 9.
void Course::AssignSections() {
    const int count = static_cast<int>(_checkPoints.size());
    for (int i = 0; i < count; ++i) {
        const auto sections = _built.sections.begin();
        _checkPoints[i]->settings.showMaps.assign(sections + std::max(i - kSectionsBehind, 0),
                                                  sections + std::min(i + kSectionsAhead + 1, count));
    }
}

void Course::AddFloor() {
    const Theme& theme = _ground.theme;
    Bounds extent{_built.start, _built.start};
    for (const auto& footprint : _ground.footprints) extent = extent.Merged({footprint.center, footprint.center});
    // Gives a box whose top is `depth` below the floor's surface. The extent covers only the
    // footprints' centres, so the margin must also take in their radii. The floor's box spans 0 to
    // -4 and the net's -25 to -55; the net is far wider, so it also lies under whatever runs off
    // the floor's edge.
    const auto slab = [&](float margin, float depth, float thickness) {
        return Shape::Box({extent.Size().x + 2 * margin, thickness, extent.Size().z + 2 * margin},
                          Flat(extent.Center()) - kUp * (depth + thickness / 2));
    };

    SceneObject& floor = Root().AddChild("Floor", kUp * -theme.floorDepth);
    floor.Add<EndlessPlane>(theme.floor);
    floor.AddChild("Net")
        .SetTag(TagConst::TRAP_TELE)
        .Add<Collider>(slab(kNetMargin, kNetDepth, kNetThickness), Solidity::Trigger);
    floor.SetLayer(Layers::kGround).Add<Collider>(slab(kFloorMargin, 0, kFloorThickness));
    if (theme.deadlyFloor) floor.SetTag(TagConst::TRAP);
}
