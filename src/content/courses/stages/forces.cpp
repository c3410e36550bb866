/*
 * Builds the stages in which wind, springs, pads and belts move the player. Each Build adds
 * platforms through the StageBuilder, whose cursor moves on with them, so the order of calls sets
 * the layout. It then puts an unseen trigger with a force component over a model that shows where
 * the force acts. The lift, the springs and the launcher also spell out their route, since an
 * ordinary jump would not make the crossing; the `via` point of such a leg is where the force
 * takes hold or lets go.
 */
#include "content/courses/stages/forces.h"

#include "content/models/effects.h"
#include "content/models/palette.h"
#include "content/models/props/props.h"
#include "content/sounds/sounds.h"
#include "course/decor/float_swing.h"
#include "course/decor/rotate_auto.h"
#include "course/forces/bomber_force.h"
#include "course/forces/bombers.h"
#include "course/forces/wind_fly_force.h"
#include "course/looks/texture_scrolling.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/model/model_renderer.h"
#include "flow/triggers/box_ignore_jetpack_gui.h"
#include "framework/tag_const.h"

namespace Stages {
namespace {

using Role = Footing::Role;

// Springs and Launcher work out their throws from this, so it has to equal the gravity that the
// player falls by; otherwise heights and flight times come out wrong.
constexpr float kGravity = 25;

/// It blows along its own forward axis.
SceneObject& AddFan(StageBuilder& stage, Vec3 at, Vec3 turn, float radius) {
    SceneObject& fan =
        stage.AddModel("Fan", at, MakeModel([&](ModelBuilder& m) {
                           m.Torus({}, radius, 0.18f, Models::kSky, {90, 0, 0});
                           m.Cylinder(kForward * -0.08f, radius, 0.1f, stage.Look().machine, 0, {90, 0, 0});
                       }));
    // The turn goes on the fan itself, so the blades inherit it and kForward stays the axis they
    // spin about, whichever way the fan faces.
    SceneObject& blades = fan.SetLocalEuler(turn).AddChild("Blades", kForward * 0.05f);
    blades.Add<ModelRenderer>(
        MakeModel([&](ModelBuilder& m) { Props::Blades(m, radius * 0.9f, kWhite, Models::kGold); }));
    blades.Add<RotateAuto>({kForward, 520});
    fan.Add<AudioSource>(
        {.clip = Sounds::Clip(Sounds::kWindLoop), .volume = 0.5f, .loop = true, .playOnEnable = true, .range = 18});
    return fan;
}

// Stands in when a Launcher has no pad model of its own.
Model ArrowPad(Color base) {
    ModelBuilder m;
    m.Cylinder(kUp * 0.05f, 1.2f, 0.24f, base);
    m.Cylinder(kUp * 0.12f, 1, 0.16f, {Models::kOrange, Pattern::Chevrons, Models::kLemon, 1.5f}, 0.04f);
    return m.Build();
}

}  // namespace

void HoldBackJetpackOffer(StageBuilder& stage, Vec3 from, Vec3 to) {
    // The padding adds 3 m on each side. With the centre raised by 3 m, the box reaches from 1 m
    // below the lower end to 7 m above the higher one, which leaves room for the arc of the throw.
    const Vec3 size = glm::abs(to - from) + Vec3(6, 8, 6);
    stage.AddTrigger("NoJetpackOffer", (from + to) / 2.0f + kUp * 3.0f, Shape::Box(size)).Add<BoxIgnoreJetpackGUI>();
}

SceneObject& AddUpdraught(StageBuilder& stage, Vec3 foot, float width, float height) {
    // A trigger is placed by its centre, so half the height is added to make every shaft start at
    // `foot`. For a height of 5, Wind is 10 m tall and Lift 5.6 m.
    const auto shaft = [&](const char* name, float tall) -> SceneObject& {
        return stage.AddTrigger(name, foot + kUp * tall / 2.0f, Shape::Box({width, tall, width}));
    };
    // The lift ends below the top of the shaft, so that the player bobs there instead of being thrown out.
    shaft("Wind", height + 5).SetTag(TagConst::WIND);
    SceneObject& lift = shaft("Lift", height + kUpdraughtOvershoot).SetTag(TagConst::WIND_FORCE);
    lift.Add<WindFlyForce>({.verticalVelocityFly = 6});
    return lift;
}

// From v² = 2gh: a height of 5.8 needs the root of 290, about 17 m/s. The height must not be
// negative.
float LaunchSpeedFor(float height) { return std::sqrt(2 * kGravity * height); }

void WindLift::Build(StageBuilder& stage) const {
    constexpr float kShaft = 3.4f;
    const Platform base = stage.Hop({.gap = 1.4f, .size = {4.2f, 2.4f + kShaft}, .role = Role::Deck});
    // Read before the next platform moves the cursor off the far edge of the base. The shaft takes
    // up the last 3.4 m of the deck, and the fan sits in its middle.
    const Vec3 fan = stage.cursor - kForward * kShaft / 2.0f;
    // With no gap, the wall of the upper deck rises right at the edge of the shaft, so the player
    // has only to steer forward at the top.
    const Platform top = stage.Add({.gap = 0, .rise = height, .size = {4.6f, 4}, .role = Role::Deck});
    // Pitched by -90 degrees, the fan's forward axis points straight up.
    AddFan(stage, fan + kUp * 0.16f, {-90, 0, 0}, 1.45f);

    SceneObject& lift = AddUpdraught(stage, fan, kShaft - 0.4f, height);
    Effects::Wind(lift, {kShaft - 0.8f, height + 1, kShaft - 0.8f});

    stage.WalkTo(base.Along(1.5f));
    // The route leaves the shaft at the level where the lift gives out, 0.6 m above the upper
    // deck, so that it clears the edge.
    stage.Go(Travel::Float, top.Along(1.4f), top).via = stage.ToWorld(fan + kUp * (height + kUpdraughtOvershoot));
}

void Springs::Build(StageBuilder& stage) const {
    // Extra height over the rise, so that the player comes down onto the next deck instead of just
    // touching its edge. A rise of 4 is thrown as 5.8.
    constexpr float kClearance = 1.8f;
    constexpr Vec2 kDeck{4, 4.8f};
    Platform deck = stage.Hop({.gap = 1.4f, .size = kDeck, .role = Role::Deck});
    for (int i = 0; i < count; ++i) {
        // The spring lies 1.3 m short of the far edge, close to the wall that it throws the player
        // up.
        const Vec3 at = deck.Along(kDeck.y - 1.3f);
        SceneObject& spring = stage.AddTrigger("Spring", at, Shape::Cylinder(0.9f, 0.6f, kUp * 0.3f));
        spring.Add<Bombers>({.force = LaunchSpeedFor(height + kClearance)});
        spring.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
            m.Torus(kUp * 0.08f, 1, 0.16f, stage.Look().machine);
            m.Torus(kUp * 0.22f, 0.7f, 0.1f, Models::kSteel);
        }));
        SceneObject& cushion = spring.AddChild("Cushion", kUp * 0.4f);
        cushion.Add<ModelRenderer>(MakeModel([](ModelBuilder& m) {
            m.Cylinder({}, 1, 0.24f, {Models::kLeaf, Pattern::Swirl, kWhite, 0.9f}, 0.12f);
        }));
        cushion.Add<FloatSwing>({.amplitude = 0.07f, .frequency = 1.6f});

        stage.WalkTo(deck.Along(1.2f));
        // From here on `deck` is the higher one, and the next spring goes on it. `at` still names
        // the spring below, which the route and the jetpack box need.
        deck = stage.Add({.gap = 0, .rise = height, .size = kDeck, .role = Role::Deck});
        stage.Go(Travel::Launch, deck.Along(1.2f), deck).via = stage.ToWorld(at);
        HoldBackJetpackOffer(stage, at, deck.top);
    }
}

void Launcher::Build(StageBuilder& stage) const {
    constexpr float kUpwardSpeed = 14;
    // Time up and down again to the same level: 2 * 14 / 25 = 1.12 s. It holds because the landing
    // has no rise.
    constexpr float kFlightSeconds = 2 * kUpwardSpeed / kGravity;
    const Platform base = stage.Hop({.gap = 1.4f, .size = {3.6f, 4.6f}, .role = Role::Deck});
    const Vec3 at = base.Along(3.2f);
    // Long enough for a player who lets go, and for one who keeps running.
    const Platform landing = stage.Add({.gap = gap, .size = {5.4f, 10}, .role = Role::Deck});
    // The player sets off the pad on reaching its rim, not its centre, so the distance is measured
    // from 1.2 m before the middle.
    const Vec3 trippedAt = at - kForward * 1.2f;

    SceneObject& launcher = stage.AddTrigger("Launcher", at, Shape::Cylinder(0.9f, 0.5f, kUp * 0.25f));
    launcher.Add<ModelRenderer>(pad ? pad : ArrowPad(stage.Look().machine));
    // The forward speed covers the distance in exactly the time of flight. For a gap of 7 that is
    // 11.2 m in 1.12 s, or 10 m/s, to a point 1.6 m onto the landing. A wider gap raises the speed
    // by itself.
    launcher.Add<BomberForce>({.velocity = kUpwardSpeed,
                               .force = (landing.Along(1.6f).z - trippedAt.z) / kFlightSeconds,
                               .timeForce = kFlightSeconds});

    stage.WalkTo(base.Along(1.2f));
    stage.Go(Travel::Launch, landing.Along(3), landing).via = stage.ToWorld(at);
    stage.KeepClear((at + landing.Along(0)) / 2.0f, gap / 2);
    HoldBackJetpackOffer(stage, at, landing.top);
}

void Conveyor::Build(StageBuilder& stage) const {
    constexpr float kWidth = 3.4f;
    constexpr float kEnd = 1.5f;
    constexpr float kArrowsPerMetre = 0.7f;
    // The belt is centred, which leaves 1.5 m of still floor before and after it.
    const Platform deck = stage.Hop({.gap = 1.4f, .size = {kWidth + 0.6f, length + 2 * kEnd}, .role = Role::Deck});
    SceneObject& belt =
        stage.AddModel("Belt", deck.top, MakeModel([&](ModelBuilder& m) {
                           m.Box({}, {kWidth, 0.14f, length},
                                 {stage.Look().machine, Pattern::Chevrons, Models::kLemon, kArrowsPerMetre}, 0.06f);
                       }));
    // Scrolling is counted in arrows, so the speed is multiplied by arrows per metre: 2.5 m/s
    // gives 1.75 arrows a second, and the pattern keeps pace with the push. The half turn affects
    // the belt's model alone, as Drag is an object of its own.
    belt.SetLocalEuler({0, 180, 0}).Add<TextureScrolling>({.speedScroll = {0, -force * kArrowsPerMetre}});
    stage.AddTrigger("Drag", deck.top, Shape::Box({kWidth, 0.5f, length - 0.6f})).Add<WindForce>({.force = force});
}

void Crosswind::Build(StageBuilder& stage) const {
    constexpr Vec3 kGust{7, 3.4f, 3.6f};
    for (int i = 0; i < count; ++i) {
        // Even gusts blow to the right, odd ones to the left. The sign also picks the fan's side
        // and its turn, so the three cannot disagree.
        const float towards = i % 2 ? -1.0f : 1.0f;
        // The deck is 2.8 m longer than the gust, so there are 1.4 m of calm at each end to
        // recover in.
        const Platform deck = stage.Hop({.gap = 1.3f, .size = {2.6f, kGust.z + 2.8f}, .role = Role::Beam});
        const Vec3 middle = deck.top + kUp * 1.3f;
        SceneObject& gust = stage.AddTrigger("Gust", middle, Shape::Box(kGust));
        gust.Add<WinForceNew>({.force = force * towards});
        Effects::Wind(gust, {kGust.x, 2.2f, kGust.z}, kRight * towards);

        // The fan stands upwind, 0.3 m outside the gust.
        const Vec3 fan = middle - kRight * towards * (kGust.x / 2 + 0.3f);
        // A turn of 90 degrees would face straight across; the other 25 turn the front of the fan
        // towards the player who is coming. The push itself stays square to the walkway.
        AddFan(stage, fan, {0, towards * 115, 0}, 1.5f);
        // The stand begins at the fan's lower rim, 1.5 m below the hub, so that much comes off its
        // length. Over a deep drop it stops at the theme's tallest support.
        const float leg = std::min(stage.Drop(fan), stage.Look().tallestSupport) - 1.5f;
        stage.AddModel("Stand", fan - kUp * (1.5f + leg / 2), MakeModel([&](ModelBuilder& m) {
                           m.Cylinder({}, 0.24f, leg, {Models::kSky, Pattern::Cane, stage.Look().trim, 0.7f}, 0);
                       }));
        stage.KeepClear(fan, 1.6f);
    }
}

}  // namespace Stages
