/*
 * Furnishes a pad with what makes it a checkpoint: a trigger, a flag with an unreached and a
 * reached look, a respawn point and a ladder back up from the floor. AddCheckPointOnPad has to run
 * first, since AddWayBack hangs the ladder under the reached look held in that checkpoint's
 * settings. Positions here are relative to the pad's top, and only the route points are turned
 * into world coordinates.
 */
#include "content/courses/kit/check_point_pad.h"

#include "content/courses/kit/footing_parts.h"
#include "content/models/palette.h"
#include "content/models/props/props.h"
#include "course/decor/add_rot_loop.h"
#include "course/decor/spin_y_fast_then_slow.h"
#include "course/looks/ui_look_at.h"
#include "course/platforms/glass_break.h"
#include "devtools/test_components.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/graphics/paint/world_text.h"
#include "engine/physics/collider.h"
#include "flow/session/check_point.h"
#include "framework/layers.h"
#include "framework/tag_const.h"

namespace {

constexpr float kTriggerHeight = 7;  // Higher than a boosted jump, so that the pad cannot be leapt over.
constexpr float kFlagBearing = -74;  // Clear of the view of a stage that turns left.
constexpr float kLadderThickness = 0.2f;
constexpr Color kReached = 0x3FD04A;

SceneObject& AddFlag(SceneObject& parent, std::string name, Vec3 foot, Color cloth) {
    SceneObject& look = parent.AddChild(std::move(name));
    // The cloth's own origin is the pole's foot, so the looping turn swings it around the pole and
    // not around its own middle.
    SceneObject& flag = look.AddChild("Cloth", foot).SetLocalEuler({0, 192, 0});
    flag.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) { Props::FlagCloth(m, cloth); }));
    flag.Add<AddRotLoop>({.addRotation = {0, 24, 0}, .duration = 1.3f});
    return look;
}

}  // namespace

CheckPoint& AddCheckPointOnPad(SceneObject& parent, Vec3 top, float padRadius, int index) {
    SceneObject& object = parent.AddChild("CheckPoint", top);
    // Half the height is added to the centre, so the trigger stands on the pad's top and reaches
    // from 0 to 7 above it. It ends 0.2 inside the rim.
    object.Add<Collider>(Shape::Cylinder(padRadius - 0.2f, kTriggerHeight, kUp * kTriggerHeight / 2.0f),
                         Solidity::Trigger);
    // Sound footing gives back the jump that breaking glass took, which a revive does not.
    object.Add<GlassBreak>();

    const Vec3 foot = OnCircle(kFlagBearing, padRadius - 0.6f);
    SceneObject& group = object.AddChild("Looks");
    group.AddChild("Pole", foot).Add<ModelRenderer>(MakeModel(Props::FlagPole));
    SceneObject& off = AddFlag(group, "Off", foot, Models::kLemon);
    // The number belongs to the unreached look alone, and the first pad, with index 0, goes
    // without one.
    if (index > 0) {
        SceneObject& number = off.AddChild("Number", foot + kUp * 3.9f);
        number.Add<WorldText>({.text = std::to_string(index), .size = 0.8f, .maxDistance = 45});
        number.Add<UILookAt>();
    }

    SceneObject& on = AddFlag(group, "On", foot, kReached).SetActive(false);
    SceneObject& seal = on.AddChild("Seal");
    seal.Add<ModelRenderer>(MakeModel([](ModelBuilder& m) {
        const auto decal = m.NoShadow();
        m.Ring(kUp * 0.04f, Vec2(1.15f), 0.09f, 0.08f, Material::Glow(kWhite));
        m.Part(Primitive::Star, kUp * 0.04f, {1.5f, 1.5f, 0.08f}, Material::Glow(0xFFF3A0), 0, {90, 0, 0});
    }));
    seal.Add<SpinYFastThenSlow>(
        {.fastDuration = 0.6f, .fastDegreesPerSecond = 480, .slowDuration = 1.2f, .slowEase = Ease::OutQuad});

    object.Add<levelDetailLogger>({.level = index + 1});
    return object.Add<CheckPoint>(
        {.parentGroup = group, .posPlayer = object.AddChild("Respawn", kUp * 0.05f), .off = off, .on = on});
}

SceneObject& AddLadder(SceneObject& parent, Vec3 foot, float height, const Theme& theme) {
    SceneObject& ladder = parent.AddChild("Ladder", foot).SetLayer(Layers::kLadder).SetTag(TagConst::LADDERS);
    // The box lies wholly behind the ladder's origin, from -0.2 to 0 along its forward axis. With
    // its foot on a pad's rim it therefore stands outside the pad; the model is shifted by the
    // same half thickness to match.
    ladder.Add<Collider>(Shape::Box({1.5f, height, kLadderThickness}, {0, height / 2, -kLadderThickness / 2}));
    ladder.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
        const auto offWall = m.At(kForward * -kLadderThickness / 2.0f);
        Props::Ladder(m, height, Models::kSky, theme.trim);
    }));
    return ladder;
}

// The route starts on the floor 1.2 outside the rim, climbs to 1 inside it and ends at the pad's
// middle. For a radius of 2.8 that is 4 from the middle, then 1.8, then 0.
std::vector<RoutePoint> AddWayBack(const CheckPoint& checkPoint, const Theme& theme, const Footing& footing) {
    if (footing.drop <= 0) return {};
    SceneObject& pad = *checkPoint.settings.on;
    const float radius = footing.size.x / 2;
    const Vec3 down = kUp * -footing.drop;
    const float bearing = theme.ladderBearing;
    // The half turn makes the ladder face the pad: one at bearing 90 stands to the right and looks
    // left, the way a climber has to face.
    AddLadder(pad, OnCircle(bearing, radius) + down, footing.drop, theme).SetLocalEuler({0, bearing + 180, 0});
    return {{.position = pad.ToWorld(OnCircle(bearing, radius + 1.2f) + down)},
            {.position = pad.ToWorld(OnCircle(bearing, radius - 1)), .travel = Travel::Climb},
            {.position = pad.Position()}};
}
