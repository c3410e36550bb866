/*
 * Builds stages with deadly obstacles in the way, and routes that get past them. Most begin with
 * AddWalkway, which sizes a deck for the count, and ObstaclePlace, which shares it out into equal
 * stretches with one obstacle in the middle of each. Obstacles that move are paired with cues in
 * the route, so that it waits for the right moment instead of trusting to a fixed time. Since each
 * crossing ends where the next begins, obstacles must be built in walking order.
 */
#include "content/courses/stages/hazards.h"

#include "content/models/effects.h"
#include "content/sounds/sounds.h"
#include "course/decor/rotate_tween.h"
#include "course/hazards/fire_thorn.h"
#include "course/hazards/trap_trigger.h"
#include "course/platforms/trap_movement.h"
#include "course/platforms/trap_rotation.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/physics/collider.h"
#include "framework/tag_const.h"

namespace Stages {
namespace {

using Role = Footing::Role;

// Plain floor at both ends of a walkway. The length of the deck and the places of the obstacles
// both count on it.
constexpr float kWalkwayEnd = 1.1f;

Material Banded(const Theme& theme) { return {theme.hazard, Pattern::Cane, Mix(theme.hazard, kWhite, 0.45f)}; }

// Spikes point up, to both sides, forward and back, but none down. Their bases are sunk into the
// ball and their tips stand about 1.37 radii from its centre.
void SpikedBall(ModelBuilder& m, Vec3 at, float radius, Color color) {
    m.Sphere(at, radius, color);
    for (const Vec3& turn : {Vec3(0), Vec3(0, 0, 90), Vec3(0, 0, -90), Vec3(90, 0, 0), Vec3(-90, 0, 0)}) {
        m.Cone(at + Euler(turn) * kUp * radius * 1.12f, radius * 0.3f, radius * 0.5f, kWhite, turn);
    }
}

}  // namespace

SceneObject& MakeDeadly(SceneObject& object, const Shape& shape) {
    // A trigger reports the touch without blocking, so the obstacle passes through the player
    // instead of shoving them.
    object.SetTag(TagConst::TRAP).Add<Collider>(shape, Solidity::Trigger);
    object.Add<Trap>();
    return object;
}

Platform AddWalkway(StageBuilder& stage, int count, float spacing, float width) {
    // Three obstacles 4 m apart make a deck of 3 * 4 + 2.2 = 14.2 m.
    return stage.Hop({.gap = 1.4f, .size = {width, count * spacing + 2 * kWalkwayEnd}, .role = Role::Deck});
}

Vec3 ObstaclePlace(const Platform& walkway, int i, float spacing) {
    // The half puts the obstacle in the middle of its stretch: with a spacing of 4 they stand at
    // 3.1, 7.1 and 11.1 m. Use the same spacing as for the walkway, and `i` from 0 to count - 1.
    return walkway.Along(kWalkwayEnd + (i + 0.5f) * spacing);
}

void DashBehind(StageBuilder& stage, SceneObject& obstacle, Vec3 middle, Vec3 crossing, float spacing) {
    stage.WalkTo(crossing - kForward * spacing / 2.0f);
    const Vec3 place = stage.ToWorld(middle);
    // The cues are met in turn: first the obstacle comes within 0.6 m of the middle, then it gets
    // 1.1 m away. Near alone would send the player into it, and Away alone could be true just as
    // it is coming back.
    stage.WaitFor({Cue::Near(obstacle, place, 0.6f), Cue::Away(obstacle, place, 1.1f)});
    stage.WalkTo(crossing + kForward * spacing / 2.0f);
}

void Hurdles::Build(StageBuilder& stage) const {
    constexpr float kWidth = 4;
    constexpr float kBarHeight = 0.5f;
    const Platform deck = AddWalkway(stage, count, spacing, kWidth);
    // One model serves all the hurdles, as nothing in it depends on the index.
    const Model hurdle = MakeModel([&](ModelBuilder& m) {
        m.Cylinder(kUp * kBarHeight, 0.2f, kWidth - 0.6f, Banded(stage.Look()), 0, {0, 0, 90});
        for (const float x : kSides) {
            m.Capsule({x * (kWidth / 2 - 0.35f), 0.4f, 0}, 0.26f, 1.1f, stage.Look().hazard);
            m.Cone({x * 0.6f, kBarHeight + 0.28f, 0}, 0.14f, 0.26f, kWhite);
        }
    });
    for (int i = 0; i < count; ++i) {
        const Vec3 at = ObstaclePlace(deck, i, spacing);
        // The deadly box is as wide as the deck, so there is no way round. It reaches from 0.33 to
        // 0.67 m above the floor, just under the top of the bar.
        MakeDeadly(stage.AddModel("Hurdle", at, hurdle), Shape::Box({kWidth, 0.34f, 0.3f}, kUp * kBarHeight));
        // Take-off and landing are 1.5 m from the bar, which at a spacing of 4 leaves 1 m of
        // running between two jumps.
        stage.WalkTo(at - kForward * 1.5f);
        stage.Go(Travel::Jump, at + kForward * 1.5f, deck);
    }
}

void Spinner::Build(StageBuilder& stage) const {
    constexpr float kRadius = 3.7f;
    constexpr float kArm = 3.2f;
    constexpr float kJumpSeconds = 0.8f;
    constexpr float kLeadDegrees = 40;
    const Theme& theme = stage.Look();
    // Added without a hop, because the route has to wait on the platform before until the bar is
    // in the right place.
    const Platform deck =
        stage.Add({.gap = 1.4f, .size = Vec2(2 * kRadius), .role = Role::Deck, .outline = Outline::Round});

    SceneObject& bar = stage.AddModel("Spinner", deck.top + kUp * 0.5f, MakeModel([&](ModelBuilder& m) {
                                          m.Cylinder({}, 0.5f, 1.1f, theme.hazard, 0.22f);
                                          m.Sphere(kUp * 0.62f, 0.3f, kWhite);
                                          m.Cylinder({}, 0.22f, 2 * kArm, Banded(theme), 0, {90, 0, 0});
                                          for (const float end : kSides)
                                              SpikedBall(m, kForward * end * kArm, 0.36f, theme.hazard);
                                      }));
    // The box reaches 3.45 m from the centre of a deck 3.7 m in radius, so the rim is no place to
    // wait.
    MakeDeadly(bar, Shape::Box({0.36f, 0.4f, 2 * kArm + 0.5f})).Add<TrapRotation>({.speed = speed, .rotY = true});

    // Land just ahead of one arm and run round with it, inside the half that the other has cleared.
    const float bearing = 180 - kLeadDegrees - speed * kJumpSeconds;
    const Vec3 tipAtTakeOff = bar.LocalPosition() + Euler(0, bearing, 0) * kForward * kArm;
    // The marker is a child of the bar, so it turns with one arm. The other arm does not set off
    // the cue, and the wait can last a full turn.
    stage.WaitFor({Cue::Near(bar.AddChild("Tip", kForward * kArm), stage.ToWorld(tipAtTakeOff), 0.3f)});
    stage.JumpOnto(deck);
    // This side is at bearing 270, so the run from 180 goes the same way as the bar turns.
    stage.WalkTo(deck.top - kRight * 1.5f);
    stage.Hop({.gap = 1.3f});
}

SceneObject& AddPendulum(StageBuilder& stage, Vec3 lowest, const Model& weight, float seconds, int index) {
    constexpr float kRope = 5.5f;
    constexpr float kFrameReach = 4.8f;
    const Theme& theme = stage.Look();
    const Vec3 top = lowest + kUp * kRope;
    // The legs start at the beam, so they need the length of the rope as well as the drop below
    // the weight's lowest point.
    const float leg = kRope + std::min(stage.Drop(lowest), theme.tallestSupport);
    stage.AddModel(
        "Frame", top, MakeModel([&](ModelBuilder& m) {
            const Color color = theme.palette[(stage.Index() + index) % theme.palette.size()];
            m.Capsule({}, 0.2f, 2 * kFrameReach + 0.8f, color, {0, 0, 90});
            for (const float x : kSides)
                m.Cylinder({x * kFrameReach, -leg / 2, 0}, 0.2f, leg, {color, Pattern::Cane, theme.trim, 0.6f}, 0);
        }));
    stage.KeepClear(lowest, kFrameReach);

    SceneObject& pivot =
        stage.AddModel("Pendulum", top, MakeModel([&](ModelBuilder& m) {
                           m.Sphere({}, 0.3f, theme.hazard);
                           m.Cylinder(kUp * -kRope / 2.0f, 0.07f, kRope, theme.trim, 0);
                           // The weight is drawn as part of the pivot's model, so that it swings
                           // with the rope. An unset model gives the spiked ball.
                           weight ? m.Add(weight, kUp * -kRope) : SpikedBall(m, kUp * -kRope, 0.8f, theme.hazard);
                       }));
    // At 40 degrees the weight is 5.5 * sin 40, about 3.5 m, to the side. With a radius of 0.8 or
    // 0.9 it still passes inside the legs at 4.8 m; a longer rope or wider angle needs a wider
    // frame.
    pivot.Add<RotateTween>({.angle = index % 2 ? -40.0f : 40.0f, .duration = seconds, .ease = Ease::InOutSine});
    // Returns the weight and not the pivot: the pivot turns on the spot, so cues that measure
    // distance would never see it move.
    return MakeDeadly(pivot.AddChild("Weight", kUp * -kRope), Shape::Sphere(0.75f));
}

void Pendulums::Build(StageBuilder& stage) const {
    constexpr float kSpacing = 4;
    const Platform deck = AddWalkway(stage, count, kSpacing, 2.6f);
    for (int i = 0; i < count; ++i) {
        const Vec3 at = ObstaclePlace(deck, i, kSpacing);
        // The centre passes 1.1 m above the deck, so the ball of 0.8 m clears the floor by 0.3.
        const Vec3 lowest = at + kUp * 1.1f;
        DashBehind(stage, AddPendulum(stage, lowest, weight, seconds, i), lowest, at, kSpacing);
    }
}

void Spikes::Build(StageBuilder& stage) const {
    constexpr float kSpacing = 4;
    constexpr Vec2 kBed{3.7f, 1.9f};
    const Theme& theme = stage.Look();
    const Platform deck = AddWalkway(stage, count, kSpacing, 4.2f);
    // Holes, warning tips and points all take their places from here, four across and two deep, so
    // the spikes always come up through the holes.
    const auto overBed = [&](auto place) {
        return MakeModel([&](ModelBuilder& m) {
            for (int i = 0; i < 8; ++i) {
                const int row = i / 4;
                place(m, Vec3((i % 4 - 1.5f) * 0.9f, 0, (row - 0.5f) * 0.9f));
            }
        });
    };
    const Model bed = MakeModel([&](ModelBuilder& m) {
        m.Box({}, {kBed.x, 0.14f, kBed.y}, theme.machine, 0.06f);
        m.Add(overBed([](ModelBuilder& hole, Vec3 at) { hole.Cylinder(at, 0.28f, 0.16f, 0x2B1A45, 0); }));
    });
    const Model tips =
        overBed([&](ModelBuilder& m, Vec3 at) { m.Cone(at + kUp * 0.14f, 0.3f, 0.2f, Material::Glow(0xFFD23C)); });
    const Model points = overBed([&](ModelBuilder& m, Vec3 at) { m.Cone(at + kUp * 0.6f, 0.32f, 1.1f, theme.hazard); });

    for (int i = 0; i < count; ++i) {
        const Vec3 at = ObstaclePlace(deck, i, kSpacing);
        SceneObject& trap = stage.AddModel("Spikes", at, bed);
        SceneObject& warning = trap.AddChild("Warning");
        warning.Add<ModelRenderer>(tips);
        SceneObject& raised = trap.AddChild("Points");
        raised.Add<ModelRenderer>(points);
        // The deadly shape belongs to the points, not to the bed or the warning. At 4.1 m across a
        // deck of 4.2 it leaves no way round.
        MakeDeadly(raised, Shape::Box({kBed.x + 0.4f, 0.8f, kBed.y - 0.5f}, kUp * 0.4f));
        // The same period for all, but each a little later: a wave that runs the player's way.
        const float lag = rest * static_cast<float>(i) / static_cast<float>(count);
        trap.Add<FireThorn>({.timeDelay = lag, .timeSpawn = rest - lag, .warningFx = warning, .throne = raised});

        stage.WalkTo(at - kForward * kSpacing / 2.0f);
        // Waits for a whole rise and fall, even if the points are down on arrival, so that the
        // player sets off at the start of a rest and not near its end.
        stage.WaitFor({Cue::Shown(raised), Cue::Hidden(raised)});
        stage.WalkTo(at + kForward * kSpacing / 2.0f);
    }
}

void Sweepers::Build(StageBuilder& stage) const {
    constexpr float kSpacing = 3.6f;
    constexpr float kReach = 2.6f;
    constexpr Vec3 kBlock{1.1f, 1.5f, 1.2f};
    const Theme& theme = stage.Look();
    // The block is 1.2 m long in its direction of travel, so at the end of its reach, 2.6 + 0.6 =
    // 3.2 m, it is level with the edge of the deck.
    const Platform deck = AddWalkway(stage, count, kSpacing, 2 * kReach + 1.2f);
    const Model block = MakeModel([&](ModelBuilder& m) {
        m.Box({}, kBlock, {theme.hazard, Pattern::Stripes, Mix(theme.hazard, kWhite, 0.3f), 1.4f}, 0.2f);
        for (const float end : kSides) {
            for (const float y : kSides) m.Cone({0, y * 0.35f, end * 0.72f}, 0.2f, 0.34f, kWhite, {end * 90, 0, 0});
        }
    });
    for (int i = 0; i < count; ++i) {
        const Vec3 at = ObstaclePlace(deck, i, kSpacing);
        stage.AddModel("Track", at, MakeModel([&](ModelBuilder& m) {
                           m.Box({}, {2 * kReach + 0.6f, 0.12f, 0.4f}, theme.machine, 0.05f);
                       }));
        const Vec3 middle = at + kUp * (kBlock.y / 2 + 0.05f);
        // The quarter turn points the spiked ends, which the model has at front and back, across
        // the walkway.
        SceneObject& sweeper = stage.AddModel("Sweeper", middle, block).SetLocalEuler({0, 90, 0});
        Effects::Blast(sweeper);
        // Slightly smaller than the block, so that a near miss does not count as a hit.
        sweeper.Add<Collider>(Shape::Box(kBlock - 0.1f), Solidity::Trigger);
        sweeper.Add<TrapTrigger>({.audioSource = sweeper.Add<AudioSource>({.clip = Sounds::Clip(Sounds::kBonk)})});
        // Odd blocks start differently from even ones, so neighbours do not slide in step.
        sweeper.Add<TrapMovement>({.distance = kReach, .isVertical = false, .speed = speed, .isStartPos = i % 2 == 1});
        DashBehind(stage, sweeper, middle, at, kSpacing);
    }
}

}  // namespace Stages
