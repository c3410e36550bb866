/*
 * Builds the stage kinds of the chocolate sea: a ferry, a wheel, a row of mills, bouncing jellies
 * and a launcher. Each Build places its parts and writes the player's route through the same
 * StageBuilder. Route calls go in the order the player moves, since each starts from the present
 * platform and a WaitFor holds back the move that is added next. Building does not touch the
 * route, so a landing may be added before the steps that lead to it. Some stages set the cursor by
 * hand where parts lie off the running line.
 */
#include "content/courses/maps/choco_candy/candy_stages.h"

#include "bots/fade_in_front_of_player.h"
#include "content/courses/kit/footing_parts.h"
#include "content/courses/maps/choco_candy/candy_props.h"
#include "content/courses/pickups/pickups.h"
#include "content/courses/stages/forces.h"
#include "content/courses/stages/hazards.h"
#include "content/courses/stages/movers.h"
#include "content/models/palette.h"
#include "course/forces/bombers.h"
#include "course/platforms/move_loop.h"
#include "course/platforms/trap_rotation.h"
#include "engine/graphics/model/model_renderer.h"
#include "flow/triggers/box_event_trigger.h"

namespace Candy {
namespace {

using namespace Stages;
using Role = Footing::Role;

constexpr Color kJellies[] = {0x6FE84A, 0xFFB02E, 0xB66BFF};
constexpr Color kPaleRed = 0xFF9A9A;

/// A striped stick from the chocolate up to that point.
void AddStick(StageBuilder& stage, Vec3 top, float radius, Color color) {
    // The model's origin is the top of the stick, so everything else hangs below it: with a drop
    // of 6 the cylinder is centred at -3 and the foam lies at -6.
    const float drop = stage.Drop(top);
    stage.AddModel("Stick", top, MakeModel([&](ModelBuilder& m) {
                       m.Cylinder(kUp * -drop / 2.0f, radius, drop, {color, Pattern::Cane, kWhite, 0.7f}, 0);
                       m.Sphere({}, radius * 1.5f, color);
                       Foam(m, kUp * -drop, radius * 1.2f);
                   }));
}

}  // namespace

void WaferFerry::Build(StageBuilder& stage) const {
    // A jump leaves the wafer's speed behind, so it is long enough to land on whether the player runs on or not.
    constexpr Vec2 kWaferSize{3, 5.6f};
    constexpr float kRunUp = 4.6f;
    constexpr float kDockGap = 0.7f;
    constexpr float kBarSpacing = 5.5f;
    constexpr float kBarHeight = 0.4f;
    constexpr float kBarWidth = 4.6f;
    constexpr float kLeadSeconds = 0.5f;
    // There is a run-up before the first bar and another after the last. Three bars stand at 4.6,
    // 10.1 and 15.6 m of a 20.2 m ride.
    const float travel = 2 * kRunUp + (bars - 1) * kBarSpacing;

    const Platform raft = AddRaft(stage, {.gap = kDockGap, .size = kWaferSize});
    SceneObject& wafer = *raft.object;
    const Vec3 farDock = raft.top + kForward * travel;
    // The target is a child of the stage's root, not of the wafer, so it stays put while the wafer
    // moves.
    wafer.Add<MoveLoop>({.target = stage.Root().AddChild("Dock", farDock), .speed = speed, .waitAtEnd = 1.3f});
    stage.AddModel("Rail", kUp * -0.7f, MakeModel([&](ModelBuilder& m) { m.Rod(raft.top, farDock, 0.14f, kWhite); }));
    for (const Vec3& dock : {raft.top, farDock}) AddStick(stage, dock - kUp * 0.85f, 0.2f, Models::kPink);
    // The raft's own footprint lies where it was built, so the whole ride is kept clear here.
    stage.KeepClear((raft.top + farDock) / 2.0f, travel / 2 + 1);

    const Vec3 home = wafer.Position();
    // The wafer has to be seen leaving before its return counts. The player then boards as it
    // arrives, not late in a stop when it is about to set off.
    stage.WaitFor({Cue::Away(wafer, home, 1), Cue::Near(wafer, home, 0.3f)});
    stage.JumpOnto(raft);
    stage.WalkTo(raft.top);
    for (int i = 0; i < bars; ++i) {
        const Vec3 at = raft.top + kForward * (kRunUp + i * kBarSpacing);
        SceneObject& bar = stage.AddModel(
            "Liquorice", at + kUp * kBarHeight, MakeModel([&](ModelBuilder& m) {
                m.Cylinder({}, 0.17f, kBarWidth, {stage.Look().hazard, Pattern::Cane, kPaleRed, 1.6f}, 0, {0, 0, 90});
            }));
        // The box is slimmer than the bar that is seen, 0.24 by 0.2 against a thickness of 0.34,
        // so a near miss does not kill.
        MakeDeadly(bar, Shape::Box({kBarWidth, 0.24f, 0.2f}));
        for (const float x : kSides)
            AddStick(stage, at + Vec3(x * kBarWidth / 2, kBarHeight, 0), 0.22f, stage.Look().hazard);
        Pickups::Coin(stage.Root(), at + kUp * 2.3f);

        // The distance grows with the speed, so the jump starts about half a second before the
        // bar: at a speed of 4, that is 2 m ahead of it.
        stage.WaitFor({Cue::Near(wafer, stage.ToWorld(at), speed * kLeadSeconds)});
        stage.Go(Travel::Jump, raft.top, raft);
    }
    // The cursor is still at the edge of the wafer in its first place, so adding the ride to the
    // gap leaves 0.7 m between the wafer at the far dock and the landing.
    stage.Hop({.gap = travel + kDockGap, .size = Vec2(2.8f)});
}

void LollipopWheel::Build(StageBuilder& stage) const {
    constexpr int kLollipops = 4;
    constexpr float kArm = 3.8f;
    constexpr float kHead = 1.6f;
    constexpr float kGap = 0.7f;
    // The nearest head's edge ends up 0.7 m from the cursor, as 0.7 + 1.6 + 3.8 puts the hub 6.1 m
    // on.
    const Vec3 hub = stage.cursor + kForward * (kGap + kHead + kArm);
    AddStick(stage, hub - kUp * 0.45f, 0.5f, Models::kLilac);
    stage.KeepClear(hub, kArm + kHead);

    SceneObject& wheel =
        stage.AddModel("Wheel", hub, MakeModel([](ModelBuilder& m) {
                           for (const float yaw : {0.0f, 90.0f})
                               m.Cylinder(kUp * -0.28f, 0.16f, 2 * kArm, Models::kCream, 0, {90, yaw, 0});
                           const auto top = m.At(kUp * 0.15f, {}, 1.1f);
                           CreamTop(m);
                       }));
    wheel.Add<TrapRotation>({.speed = speed, .rotY = true});
    for (int i = 0; i < kLollipops; ++i) {
        // A slot is measured from its near edge, so the cursor goes one head radius before the
        // middle that is wanted. The first head, at 180 degrees, is on the side the player comes
        // from.
        stage.cursor = hub + OnCircle(180 + i * 360.0f / kLollipops, kArm) - kForward * kHead;
        const Platform head = AddRaft(stage, {.gap = 0, .size = Vec2(2 * kHead), .outline = Outline::Round});
        head.object->SetParent(&wheel);
        // Measured from the hub, which is the wheel's origin, so that the head circles with the
        // wheel.
        head.object->SetLocalPosition(head.top - hub);
        if (i == 0) stage.JumpOnto(head);
    }
    // The loop leaves the cursor at the last head, so it is set to the far side of the whole
    // wheel.
    stage.cursor = hub + kForward * (kArm + kHead);
    // Half a turn later, the edge that was boarded is the one that faces the landing.
    const Platform landing = stage.Add({.gap = kGap, .size = Vec2(2.8f)});
    // JumpOnto would first walk to the edge that faced the landing when the head was built, and
    // that edge points back by now. The player stays where they boarded and jumps from there.
    stage.Go(Travel::Jump, landing.Along(0.7f), landing);
}

void LollipopMills::Build(StageBuilder& stage) const {
    constexpr float kSpacing = 4;
    constexpr float kArm = 2.5f;
    constexpr float kHead = 1;
    constexpr float kHubAside = 2.4f;
    constexpr float kHubHeight = 1.9f;
    const Platform walkway = AddWalkway(stage, count, kSpacing, 2.6f);
    const Model sails = MakeModel([&](ModelBuilder& m) {
        m.Cylinder({}, 0.12f, 2 * kArm, Models::kCream, 0);
        for (const float end : kSides) {
            const auto head = m.At(kUp * end * kArm);
            Swirl(m, kHead, stage.Look().hazard, kPaleRed);
        }
    });
    for (int i = 0; i < count; ++i) {
        // The hub stands beside the walkway, so that the heads come down on it and nothing hides the way ahead.
        const float side = kSides[i % 2];
        const Vec3 at = ObstaclePlace(walkway, i, kSpacing);
        const Vec3 hub = at + Vec3(side * kHubAside, kHubHeight, 0);
        AddStick(stage, hub + kForward * 0.35f, 0.28f, Models::kMint);
        SceneObject& mill = stage.AddModel("Mill", hub, sails);
        // Mills on opposite sides turn opposite ways, so each is the mirror image of the one
        // before.
        mill.Add<TrapRotation>({.speed = side * speed, .rotZ = true});
        mill.Add<FadeInFrontOfPlayer>({.middle = at - hub + kUp, .coverRadius = kArm + kHead});
        for (const float end : kSides) {
            // Only the heads kill; the arm has no collider. The cylinder is tipped over as the
            // swirl is, and is 0.1 smaller in radius than what is seen.
            MakeDeadly(mill.AddChild("Head", kUp * end * kArm).SetLocalEuler({90, 0, 0}),
                       Shape::Cylinder(kHead - 0.1f, 0.35f));
        }
        stage.KeepClear(hub, kArm + kHead);

        stage.WalkTo(at - kForward * 1.2f);
        // The player passes while the first head hangs straight down. It is then 2.4 m aside with
        // a radius of 1, so it stays 1.4 m from the middle line, and the other head is straight
        // up.
        stage.WaitFor({Cue::Near(mill.Child(0), stage.ToWorld(hub - kUp * kArm), 0.4f)});
        stage.WalkTo(at + kForward * 1.2f);
    }
}

void Jellies::Build(StageBuilder& stage) const {
    constexpr float kRadius = 1.9f;
    constexpr float kHeight = 1.3f;
    constexpr float kBounce = 13.5f;
    constexpr float kPitch = 5.7f;  // What a player who keeps running covers in one bounce.
    const Platform head = stage.Hop({.gap = 1.4f, .size = {3.6f, 3}, .role = Role::Deck});
    // The first jelly's top is 0.7 below the deck and its near rim reaches 0.1 m under the deck's
    // edge, so there is no gap to fall into.
    const Vec3 first = stage.cursor + Vec3(0, -0.7f, kRadius - 0.1f);
    for (int i = 0; i < count; ++i) {
        const Vec3 top = first + kForward * (i * kPitch);
        // A solid base under the jelly, with its top at the jelly's foot. AddAt leaves the cursor
        // where it was.
        stage.AddAt(top - kUp * kHeight,
                    {.size = Vec2(2 * kRadius + 0.5f), .role = Role::Deck, .outline = Outline::Round});
        SceneObject& jelly = stage.AddModel("Jelly", top - kUp * kHeight, MakeModel([&](ModelBuilder& m) {
                                                // The 3 is the length of kJellies and must follow
                                                // it. Adding the stage's index makes neighbouring
                                                // stages start on different colours.
                                                Jelly(m, kRadius, kHeight, kJellies[(stage.Index() + i) % 3]);
                                            }));
        // The whole jelly throws, so that a player who falls short of its top is still bounced out.
        SceneObject& spring =
            stage.AddTrigger("Spring", top - kUp * kHeight / 2.0f, Shape::Cylinder(kRadius - 0.2f, kHeight - 0.2f));
        spring.Add<Bombers>({.force = kBounce});
        spring.Add<BoxEventTrigger>().event.Connect(jelly, [&jelly] {
            // A hit during the 0.7 seconds of a squash is skipped, so that squashes do not pile up
            // on each other.
            if (!Tweens::IsTweening(jelly)) Tweens::PunchScale(jelly, {0.2f, -0.35f, 0.2f}, 0.7f);
        });
        Pickups::Coin(stage.Root(), top + Vec3(0, 4, kPitch / 2));
    }
    // Only z moves on, to the last jelly's far rim. The height is still that of the first deck, so
    // the landing's rise counts from there and not from the jellies.
    stage.cursor.z = first.z + (count - 1) * kPitch + kRadius;
    const Platform landing = stage.Add({.gap = 1.2f, .rise = rise, .size = {4.6f, 5}, .role = Role::Deck});
    stage.WalkTo(head.Along(2.3f));
    // The whole series of bounces is one move of the route, steered through the first jelly. The
    // via is set at once, while the returned reference is still good.
    stage.Go(Travel::Launch, landing.Along(1.6f), landing).via = stage.ToWorld(first);
    HoldBackJetpackOffer(stage, first, landing.top);
}

void JellyLauncher::Build(StageBuilder& stage) const {
    const Model jelly = MakeModel([&](ModelBuilder& m) { Jelly(m, 1.25f, 0.55f, kJellies[0]); });
    // The shared launcher does all the work; just its gap and the look of its pad are set here.
    Launcher{.gap = gap, .pad = jelly}.Build(stage);
}

}  // namespace Candy
