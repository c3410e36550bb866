/*
 * Lays out the sea-floor stages by adding platforms at the builder's cursor and hanging triggers,
 * models and hazards around them. Adding a platform moves the cursor, so a place inside a gap has
 * to be worked out before the platform beyond it is added. Positions are local to the stage;
 * points that go into a route's `via` or into a cue are turned into world space first. The calls
 * that walk, wait and travel describe the route in the order it is taken.
 */
#include "content/courses/maps/squid/sea_stages.h"

#include "content/courses/maps/squid/sea_models.h"
#include "content/courses/stages/basics.h"
#include "content/courses/stages/forces.h"
#include "content/courses/stages/hazards.h"
#include "content/courses/stages/shooters.h"
#include "course/decor/float_swing.h"
#include "course/decor/rotate_tween.h"
#include "course/forces/bombers.h"
#include "course/forces/push_zone.h"
#include "engine/graphics/model/model_renderer.h"

namespace Stages {

using Role = Footing::Role;

void BubbleLift::Build(StageBuilder& stage) const {
    constexpr float kWidth = 3.2f;
    constexpr float kDepth = 2;  ///< It catches a player who steps off the edge.
    const Platform ledge = stage.Hop({.gap = 1.4f, .size = {3.6f, 3}, .role = Role::Deck});
    // Read while the cursor is still at the near side of the gap. The draught starts 2 m below
    // this level and is height + 2 tall, so with a height of 4 it spans -2 to 4, ending level with
    // the reef.
    const Vec3 middle = stage.cursor + kForward * kWidth / 2.0f;
    const Platform reef = stage.Add({.gap = kWidth, .rise = height, .size = {4.4f, 3.8f}, .role = Role::Deck});
    AddUpdraught(stage, middle - kUp * kDepth, kWidth, height + kDepth);

    const float drop = stage.Drop(middle);
    // From the floor to 1 m above the reef. The glowing column and the path of the bubbles share
    // this length, so they end together.
    const float tall = drop + height + 1;
    SceneObject& vent = stage.AddModel("Vent", middle - kUp * drop, MakeModel([&](ModelBuilder& m) {
                                           m.Torus(kUp * 0.2f, 1.2f, 0.45f, 0xC79BFF);
                                           const auto clear = m.NoShadow();
                                           m.Cylinder(kUp * tall / 2.0f, kWidth / 2 - 0.15f, tall,
                                                      Material::Glow(Color(0xBDF6FF).WithAlpha(0.25f)), 0.6f);
                                       }));
    Sea::Bubbles(vent, {2.2f, 0, 2.2f}, kUp * tall, 5, 26);

    stage.WalkTo(ledge.Along(2.3f));
    stage.Go(Travel::Float, reef.Along(1.3f), reef).via = stage.ToWorld(middle + kUp * (height + kUpdraughtOvershoot));
}

void JellyBounce::Build(StageBuilder& stage) const {
    constexpr float kRadius = 1.6f;
    constexpr float kBelow = 0.7f;
    constexpr float kClearance = 3;
    const Slot reef{.gap = 1.4f, .size = {3.6f, 3.2f}, .role = Role::Deck};
    Platform ledge = stage.Hop(reef);
    for (int i = 0; i < count; ++i) {
        // The near rim is 0.2 m past the ledge and the far rim at 3.4 m. The gap of 4.2 m below
        // leaves another 0.8 m before the next reef.
        const Vec3 at = stage.cursor + Vec3(0, -kBelow, kRadius + 0.2f);
        SceneObject& jelly = stage.AddTrigger("Jellyfish", at, Shape::Cylinder(kRadius, 0.8f, kUp * -0.4f));
        // The launch has to make up the 0.7 m the jellyfish lies below the ledge, then the rise,
        // then 3 m to spare: 4.7 m for a rise of 1.
        jelly.Add<Bombers>({.force = LaunchSpeedFor(kBelow + rise + kClearance)});
        // The bell is a child so that its bobbing does not move the trigger on the parent.
        SceneObject& bell = jelly.AddChild("Bell", kUp * 0.2f);
        bell.Add<ModelRenderer>(
            MakeModel([&](ModelBuilder& m) { Sea::Jellyfish(m, kRadius, i % 2 ? 0xB592FF : 0xFF8AC2); }));
        bell.Add<FloatSwing>({.amplitude = 0.12f, .frequency = 0.7f});

        stage.WalkTo(ledge.Along(2.5f));
        // This replaces `ledge`, so the walk to the edge of the old one has to be recorded first.
        ledge = stage.Add({.gap = 2 * kRadius + 1, .rise = rise, .size = reef.size, .role = Role::Deck});
        stage.Go(Travel::Launch, ledge.Along(0.8f), ledge).via = stage.ToWorld(at);
        stage.KeepClear(at, kRadius);
    }
}

void Current::Build(StageBuilder& stage) const {
    constexpr float kWidth = 14;
    const Vec3 from = stage.cursor + kForward * 1.4f;
    for (int i = 0; i < count; ++i) stage.Hop({.gap = 1.3f, .side = Swing(i, 1.2f), .size = Vec2(2.9f)});
    // The stones decide how long the current is, so they are laid before it is measured.
    const float length = stage.cursor.z - from.z;
    const Vec3 middle = from + Vec3(0, 1.5f, length / 2);
    stage.AddTrigger("Current", middle, Shape::Box({kWidth, 5, length})).Add<WinForceNew>({.force = force});

    // Only the sign of the force counts here. A force of -2 gives -14, so the bubbles start 7 m to
    // the right of the middle and cross to the left.
    const Vec3 across = kRight * std::copysign(kWidth, force);
    Sea::Bubbles(stage.Root().AddChild("Source", middle - across / 2.0f), {0, 2.6f, length}, across, 6, 30);
    stage.Hop({.gap = 1.3f});
}

void Tentacles::Build(StageBuilder& stage) const {
    constexpr float kSpacing = 4;
    constexpr float kLength = 5.4f;
    constexpr float kSwing = 44;
    constexpr Vec3 kRoot{3.1f, 0.3f, 0};
    const Color red = stage.Look().hazard;
    const Platform deck = AddWalkway(stage, count, kSpacing, 3.6f);
    for (int i = 0; i < count; ++i) {
        const float side = i % 2 ? -1.0f : 1.0f;
        const Vec3 at = ObstaclePlace(deck, i, kSpacing);
        const Vec3 root = at + kRoot * Vec3(side, 1, 1);
        stage.AddModel("Arm", root, MakeModel([&](ModelBuilder& m) {
                           m.Rod({}, {side * 1.2f, -stage.Drop(root), 0}, 0.62f, red);
                       }));
        SceneObject& arm = stage.AddModel("Tentacle", root, MakeModel([&](ModelBuilder& m) {
                                              // Mirrors the arm on the left, so that its suckers
                                              // face the walkway on both sides.
                                              const auto facing = m.At({}, {}, Vec3(side, 1, 1));
                                              Sea::Tentacle(m, kLength, red);
                                          }));
        // The arm rests at 44 degrees and the tween swings it by 44 about that, so it goes from
        // upright to 88 degrees, nearly flat. `flat` below uses the same doubled angle to find
        // where the tip lands.
        MakeDeadly(arm, Shape::Capsule(0.35f, kLength, kUp * kLength / 2.0f)).SetLocalEuler({0, 0, side * kSwing});
        arm.Add<RotateTween>({.angle = kSwing, .duration = seconds, .ease = Ease::InOutSine});
        SceneObject& tip = arm.AddChild("Tip", kUp * kLength);

        const Vec3 flat = stage.ToWorld(root + Euler(0, 0, side * 2 * kSwing) * kUp * kLength);
        stage.WalkTo(at - kForward * kSpacing / 2.0f);
        // Waiting for the slap first, and then for the tip to be 3.4 m away, starts the crossing
        // on a fresh upswing rather than at the end of one.
        stage.WaitFor({Cue::Near(tip, flat, 0.5f), Cue::Away(tip, flat, 3.4f)});
        stage.WalkTo(at + kForward * kSpacing / 2.0f);
        stage.KeepClear(root, 2);
    }
}

void GiantSquid::Build(StageBuilder& stage) const {
    const Color red = stage.Look().hazard;
    const Model ink = MakeModel([&](ModelBuilder& m) {
        m.Sphere({}, 0.42f, Mix(red, kBlack, 0.15f));
        m.Sphere(kForward * -0.5f, 0.24f, red);
    });
    Guard{.body = MakeModel([&](ModelBuilder& m) { Sea::Squid(m, Mix(red, 0xFF8AC2, 0.25f)); }), .arms = {.shot = ink}}
        .Build(stage);
}

}  // namespace Stages
