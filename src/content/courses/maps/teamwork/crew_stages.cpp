/*
 * Builds the stages in which the player and a workmate help each other through two switches. The
 * player steps on the first, which calls the workmate; the workmate's arrival at the second flips
 * that one, and its onSwitch opens the way on. AddErrand wires this chain and makes the route wait
 * for it, so each Build calls it before recording the steps that need the result. What is hidden
 * or still at first is changed by handlers connected to the switches.
 */
#include "content/courses/maps/teamwork/crew_stages.h"

#include "content/courses/maps/teamwork/toys.h"
#include "content/courses/maps/teamwork/workmate.h"
#include "content/courses/stages/doors.h"
#include "content/courses/stages/movers.h"
#include "content/courses/stages/red_green.h"
#include "content/models/rig.h"
#include "content/models/runner/runner_animations.h"
#include "content/models/runner/skins.h"
#include "course/decor/move_tween.h"
#include "course/decor/rotate_auto.h"
#include "engine/animation/animator.h"
#include "engine/graphics/paint/world_text.h"
#include "flow/rooms/red_green.h"
#include "flow/triggers/bot_event_trigger.h"
#include "flow/triggers/box_event_trigger.h"

namespace Stages {
namespace {

using Role = Footing::Role;

// Sideways distance of the workmate's lane in BridgeSwap. With a head 4.4 m wide and a lane of
// 2.4, it leaves 5.6 - 2.2 - 1.2 = 2.2 m open between them.
constexpr float kLaneSide = 5.6f;
constexpr float kLaneWidth = 2.4f;

/// The two switches of a stage.
struct Errand {
    // Stepped on by the player to send the workmate off.
    RedGreenSwitch& call;
    // Flipped when the workmate arrives; the stages hang their result on it.
    RedGreenSwitch& answer;
};

// Adds a switch that a box trigger flips, once at most because of isOnce.
RedGreenSwitch& AddPlayerSwitch(StageBuilder& stage, Vec3 at) {
    RedGreenSwitch& lever = AddRedGreenSwitch(stage, at);
    lever.Object().Add<BoxEventTrigger>({.isOnce = true}).event.Connect(lever, &RedGreenSwitch::Switch);
    return lever;
}

Workmate& AddWorkmate(StageBuilder& stage, Vec3 post, BotEventTrigger& errand, std::string plea) {
    SceneObject& object = stage.Root().AddChild("Workmate", post);
    SceneObject& figure = object.AddChild("Figure").SetLocalEuler({0, 205, 0});
    Models::BuildMascot(figure, Models::SkinLook("bolt"));
    auto& animator = figure.Add<Animator>({.set = Models::RunnerAnimations(), .culling = AnimatorCulling::SkipPose});
    animator.Play("Wave");
    // A sibling of the figure, so the turn given to the figure does not apply to the text.
    auto& bubble = object.AddChild("Bubble", kUp * 2.7f)
                       .Add<WorldText>({.text = std::move(plea),
                                        .size = 0.42f,
                                        .color = Toys::kIron,
                                        .outline = 0,
                                        .plate = kWhite,
                                        .faceCamera = true,
                                        .maxDistance = 30});
    return object.Add<Workmate>({.errand = errand, .figure = animator, .bubble = bubble});
}

/// Leads the route over the player's switch, and has it wait for the workmate to get from `post` to `goal`.
Errand AddErrand(StageBuilder& stage, Vec3 call, Vec3 post, Vec3 goal, std::string plea) {
    // The answer gets the player's trigger as well, so a player who reaches it can flip it too.
    // The handlers connected to it here set a fixed state, so running them again changes nothing.
    const Errand errand{AddPlayerSwitch(stage, call), AddPlayerSwitch(stage, goal)};
    // Has to exist before the workmate is made, as the workmate takes it as its errand.
    auto& arrival = errand.answer.Object().Add<BotEventTrigger>();
    arrival.event.Connect(errand.answer, &RedGreenSwitch::Switch);
    errand.call.onSwitch.Connect(AddWorkmate(stage, post, arrival, std::move(plea)), &Workmate::Call);
    stage.WalkTo(call);
    // The route goes on when the green part of the answer switch shows, so steps recorded after
    // this call may rely on the switch having been flipped.
    stage.WaitFor({Cue::Shown(*errand.answer.settings.green)});
    return errand;
}

/// An errand along an unbroken lane beside the deck.
Errand AddErrandBeside(StageBuilder& stage, const Platform& deck, std::string plea) {
    // Half the deck, a gap of 1 m and half the lane: for a deck 4.8 m wide, 2.4 + 1 + 1.2 = 4.6.
    const float side = deck.footing.size.x / 2 + 1 + kLaneWidth / 2;
    const Platform lane = stage.AddAt(deck.top + Vec3(side, 0, 1.5f), {.size = {kLaneWidth, 8}, .role = Role::Beam});
    return AddErrand(stage, deck.Along(2.4f) - kRight * 1.2f, lane.Along(1.2f), lane.Along(6.8f), std::move(plea));
}

void Reveal(RedGreenSwitch& lever, const Platform& platform) {
    // Copies the object pointer rather than capturing `platform`, which is a local of the Build
    // that calls this and is gone when the switch flips.
    lever.onSwitch.Connect(*platform.object, [object = platform.object] { object->SetActive(true); });
}

}  // namespace

void BridgeSwap::Build(StageBuilder& stage) const {
    const Platform head = stage.Hop({.gap = 1.4f, .size = {4.4f, 4.6f}, .role = Role::Deck});
    const Vec3 edge = stage.cursor;

    // Steps aside and back by the length of one perch, so the post ends level with the edge of the
    // head. The plank and the bridge then start at the same z and, being equally long, span the
    // same gap side by side.
    stage.cursor += Vec3(kLaneSide, 0, -kLaneWidth);
    const Slot perch{.gap = 0, .size = Vec2(kLaneWidth), .role = Role::Deck};
    const Platform post = stage.Add(perch);
    const Platform plank = AddAbsent(stage, {.gap = 0, .size = {1.6f, length}, .role = Role::Loose});
    const Platform goal = stage.Add(perch);

    // Back to the main line; without this the bridge would continue from the workmate's goal.
    stage.cursor = edge;
    const Platform bridge = AddAbsent(stage, {.gap = 0, .size = {2.6f, length}, .role = Role::Loose});
    const Platform foot = stage.Add({.gap = 0, .size = {4.4f, 3}, .role = Role::Deck});

    const Errand errand = AddErrand(stage, head.Along(2.8f), post.top, goal.top, "I need a bridge!");
    // The swap: the player's switch brings the workmate's plank, and the workmate's switch brings
    // the player's bridge.
    Reveal(errand.call, plank);
    Reveal(errand.answer, bridge);
    stage.WalkTo(head.Along(4));
    stage.Go(Travel::Walk, bridge.top, bridge);
    stage.Go(Travel::Walk, foot.Along(0.9f), foot);
}

void TwinLock::Build(StageBuilder& stage) const {
    const Platform deck = stage.Hop({.gap = 1.4f, .size = kDoorDeck, .role = Role::Deck});
    const Errand errand = AddErrandBeside(stage, deck, "One switch each!");
    // The door listens to the second switch, so the player's own step does not open it.
    PassDoor(stage, deck, Doorway::Kind::Sliding, errand.answer.onSwitch);
}

void CrewLift::Build(StageBuilder& stage) const {
    constexpr float kSpeed = 1.9f;
    const Platform deck = stage.Hop({.gap = 1.4f, .size = {4.8f, 4.8f}, .role = Role::Deck});
    const Errand errand = AddErrandBeside(stage, deck, "Need a lift?");

    const Platform lift = AddRaft(stage, {.gap = 0.8f, .size = Vec2(3)});
    // The duration follows from the height, which keeps the average speed at 1.9: a height of 3.8
    // takes 2 s.
    auto& motor = lift.object->Add<MoveTween>({.addPos = kUp * height, .duration = height / kSpeed});
    // The lift stays down until the workmate's switch enables it, and the route reaches the jump
    // below only after that switch.
    motor.SetEnabled(false);
    // `motor` is itself a reference, so the handler refers to the component and not to a local
    // that ends with Build.
    errand.answer.onSwitch.Connect(motor, [&motor] { motor.SetEnabled(true); });
    stage.JumpOnto(lift);

    const Platform top = stage.Hop({.gap = 0.8f, .rise = height, .size = {4.4f, 3.4f}, .role = Role::Deck});
    auto& wheel = Models::AddBone(stage.Root(), "Wheel", top.Along(-0.1f) - kUp * 2.0f, [](ModelBuilder& m) {
                      const auto upright = m.At({}, {90, 0, 0});
                      Toys::Gear(m, 1.5f, 0.4f, Toys::kBrass);
                  }).Add<RotateAuto>({kForward, 0});
    // The wheel starts at speed 0 and turns from the same switch that starts the lift.
    errand.answer.onSwitch.Connect(wheel, [&wheel] { wheel.settings.speed = 120; });
}

}  // namespace Stages
