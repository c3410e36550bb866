/*
 * Turns slots into solid, dressed platforms and records the route a player takes over them.
 * Platforms go after the cursor or at a given point, in the stage's own space, while route points
 * are stored in world space. The two meet in the present platform: a jump starts on it, and Go
 * replaces it with the one that is reached. The CourseGround outlives each call and carries the
 * running footing count and the footprints from one platform to the next.
 */
#include "content/courses/kit/stage_builder.h"

#include "engine/graphics/model/model_renderer.h"
#include "engine/physics/collider.h"
#include "framework/layers.h"

namespace {

using Role = Footing::Role;

constexpr float kTakeOffInset = 0.5f;
constexpr float kLandingInset = 0.6f;
constexpr float kMovingLandingInset = 0.9f;
constexpr float kShortestWalk = 0.25f;

// Without a drop, a pad or deck is a 1.4 m slab instead of a column down to the floor.
float DepthOf(Role role, float drop) {
    switch (role) {
        case Role::Pad:
        case Role::Deck:
            return drop > 0 ? drop : 1.4f;
        case Role::Step:
            return 0.8f;
        case Role::Beam:
        case Role::Loose:
            break;
    }
    return 0.5f;
}

}  // namespace

Footing MakeSolid(SceneObject& object, CourseGround& ground, Role role, Outline outline, Vec2 size) {
    const Theme& theme = ground.theme;
    // The object must already stand at its final height, because its world position decides the
    // support. With a floorDepth of 2.6 and a tallestSupport of 16, a top at y = 3 gets a drop of
    // 5.6, while one at y = 14 is 16.6 up and floats with a drop of 0.
    const float height = object.Position().y + theme.floorDepth;
    const float drop = role != Role::Loose && height <= theme.tallestSupport ? height : 0;
    const int index = ground.footings++;
    Footing footing{role, outline, size, DepthOf(role, drop), drop, theme.palette[index % theme.palette.size()], index};

    const Vec3 middle = kUp * -footing.depth / 2.0f;
    object.SetLayer(Layers::kGround);
    object.Add<Collider>(outline == Outline::Round ? Shape::Cylinder(size.x / 2, footing.depth, middle)
                                                   : Shape::Box({size.x, footing.depth, size.y}, middle));
    // Half the diagonal reaches a box's corners; for a round footing it is a little more than the
    // radius.
    ground.footprints.push_back({object.Position(), glm::length(size) / 2});
    return footing;
}

void Dress(SceneObject& object, const Theme& theme, const Footing& footing) {
    object.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) { theme.footing(m, footing); }));
}

Vec3 Platform::Nearest(Vec3 target, float inset) const {
    // A platform narrower than twice the inset leaves no room, so the answer is then its middle.
    const Vec2 room = glm::max(footing.size / 2.0f - inset, 0.0f);
    const Vec3 offset = Flat(target - top);
    if (footing.outline == Outline::Round) return top + MoveTowards(Vec3(0), offset, room.x);
    return top + glm::clamp(offset, Vec3(-room.x, 0, -room.y), Vec3(room.x, 0, room.y));
}

StageBuilder::StageBuilder(CourseGround& ground, SceneObject& root, StageRoute& route, int index, float padRadius)
    : _ground(ground), _root(root), _route(route), _index(index), _chance(static_cast<std::uint64_t>(index) + 1) {
    // This pad has no object, so it has to stay unmarked as moving, or Go would call through a
    // null pointer. Walking onto it also gives the route the last point that JumpOnto reads.
    _firstPad = {.top = kForward * -padRadius, .footing = {Role::Pad, Outline::Round, Vec2(2 * padRadius)}};
    Go(Travel::Walk, _firstPad.top, _firstPad);
}

Platform StageBuilder::Place(Vec3 top, const Slot& slot) {
    SceneObject& object = _root.AddChild("Platform", top);
    const Outline outline = slot.outline.value_or(slot.role == Role::Step ? Look().steps : Outline::Box);
    return {&object, top, MakeSolid(object, _ground, slot.role, outline, slot.size)};
}

Platform StageBuilder::AddBare(const Slot& slot) {
    const Vec3 top = cursor + Vec3(slot.side, slot.rise, slot.gap + slot.size.y / 2);
    // Side and rise carry over to what follows. From z = 0, a gap of 1.6 and a size of 2.4 put the
    // middle at 2.8 and the cursor at 4.
    cursor = top + kForward * slot.size.y / 2.0f;
    return Place(top, slot);
}

Platform StageBuilder::Add(const Slot& slot) {
    Platform platform = AddBare(slot);
    Dress(*platform.object, Look(), platform.footing);
    return platform;
}

Platform StageBuilder::AddAt(Vec3 top, const Slot& slot) {
    Platform platform = Place(top, slot);
    Dress(*platform.object, Look(), platform.footing);
    return platform;
}

SceneObject& StageBuilder::AddModel(std::string name, Vec3 at, Model model) {
    SceneObject& object = _root.AddChild(std::move(name), at);
    object.Add<ModelRenderer>(std::move(model));
    return object;
}

SceneObject& StageBuilder::AddTrigger(std::string name, Vec3 at, const Shape& shape) {
    SceneObject& object = _root.AddChild(std::move(name), at);
    object.Add<Collider>(shape, Solidity::Trigger);
    return object;
}

void StageBuilder::KeepClear(Vec3 at, float radius) { _ground.footprints.push_back({ToWorld(at), radius}); }

Platform StageBuilder::Hop(const Slot& slot) {
    Platform platform = Add(slot);
    JumpOnto(platform);
    return platform;
}

void StageBuilder::JumpOnto(const Platform& platform) {
    const float inset = platform.moves ? kMovingLandingInset : kLandingInset;
    const Vec3 takeOff = _present.Nearest(platform.Nearest(_present.top, inset), kTakeOffInset);
    if (glm::distance(ToWorld(takeOff), _route.points.back().position) > kShortestWalk) {
        // Go gives the pending cues to the next point. They are set aside during the walk so that
        // the jump gets them; otherwise the player would wait before walking to the edge.
        std::vector<Cue> held = std::exchange(_cues, {});
        WalkTo(takeOff);
        _cues = std::move(held);
    }
    Go(Travel::Jump, platform.Nearest(takeOff, inset), platform);
}

RoutePoint& StageBuilder::Go(Travel travel, Vec3 to, const Platform& onto) {
    _present = onto;
    RoutePoint point{.position = ToWorld(to), .travel = travel, .cues = std::exchange(_cues, {})};
    if (onto.moves) {
        point.carrier = onto.object;
        point.offset = onto.object->ToLocal(point.position);
    }
    // The reference lasts until the next point is added, which may move the vector's contents.
    return _route.points.emplace_back(std::move(point));
}
