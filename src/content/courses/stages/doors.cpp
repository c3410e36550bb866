/*
 * Builds the stages in which stepping on a floor switch opens the way, either a door or a bridge
 * that lasts a limited time. AddFloorSwitch returns its trigger, and the caller connects what the
 * press should do. PassDoor takes any signal as the opener, builds the doorway and carries the
 * route through it, so the route must already have reached whatever fires that signal. The order
 * of the WalkTo, WaitFor and Go calls is the order in which a runner does them.
 */
#include "content/courses/stages/doors.h"

#include "content/models/palette.h"
#include "content/sounds/sounds.h"
#include "course/decor/destructure.h"
#include "course/doors/door.h"
#include "course/doors/door_trigger.h"
#include "course/doors/trgger_open_door.h"
#include "course/looks/texture_scrolling.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/physics/collider.h"
#include "flow/triggers/box_event_trigger.h"

namespace Stages {
namespace {

using Role = Footing::Role;

constexpr Vec3 kLeaf{1.5f, 2.5f, 0.24f};
constexpr float kOpeningSeconds = 0.8f;
constexpr Color kDoorColor = Models::kGold;

/// Its origin is on the floor at the outer edge, where a hinge would be.
SceneObject& AddLeaf(SceneObject& doorway, float side) {
    // The leaf reaches from its hinge back to the middle of the doorway: the left one stands at
    // -1.5 and covers -1.5 to 0, the right one 0 to 1.5.
    const Vec3 middle{-side * kLeaf.x / 2, kLeaf.y / 2, 0};
    SceneObject& leaf = doorway.AddChild("Leaf", kRight * side * kLeaf.x);
    leaf.Add<Collider>(Shape::Box(kLeaf, middle));
    leaf.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
        m.Box(middle, kLeaf, kDoorColor, 0.08f);
        m.Part(Primitive::Star, middle + kUp * 0.3f, {0.9f, 0.9f, 0.45f}, kWhite);
    }));
    return leaf;
}

/// The wall is low and nothing spans the door, so that the camera can follow through it.
void AddWall(SceneObject& doorway, Color color, Color trim) {
    // Fills what the two leaves leave free, from the edge of a leaf to the edge of the deck. Both
    // halves share one model on the doorway, but each has its own collider.
    const Vec3 size{kDoorDeck.x / 2 - kLeaf.x, kLeaf.y + 0.1f, 0.7f};
    ModelBuilder m;
    for (const float x : kSides) {
        const Vec3 middle{x * (kLeaf.x + size.x / 2), size.y / 2, 0};
        m.Box(middle, size, {color, Pattern::Bricks, Mix(color, kWhite, 0.5f)}, 0.2f);
        m.Sphere(middle + kUp * (size.y / 2 + 0.25f), 0.3f, trim);
        doorway.AddChild("Wall", middle).Add<Collider>(Shape::Box(size));
    }
    doorway.Add<ModelRenderer>(m.Build());
}

}  // namespace

BoxEventTrigger& AddFloorSwitch(StageBuilder& stage, Vec3 at, Color color) {
    // Raised by half its height, so that the trigger stands on the floor instead of being half
    // sunk in it.
    SceneObject& plate = stage.AddTrigger("Switch", at, Shape::Cylinder(0.8f, 0.6f, kUp * 0.3f));
    plate.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) { m.Cylinder({}, 1, 0.2f, stage.Look().machine, 0.08f); }));
    SceneObject& cap = plate.AddChild("Cap");
    cap.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
        m.Cylinder(kUp * 0.14f, 0.78f, 0.3f, color, 0.12f);
        m.Part(Primitive::Star, kUp * 0.29f, {0.9f, 0.9f, 0.08f}, kWhite, 0, {90, 0, 0});
    }));
    auto& trigger = plate.Add<BoxEventTrigger>();
    trigger.event.Connect(plate.Add<AudioSource>({.clip = Sounds::Clip(Sounds::kRedGreenButton)}), &AudioSource::Play);
    // The cap's top sinks from 0.29 to 0.13 and so still shows above the plate, whose top is at
    // 0.1.
    trigger.event.Connect(cap, [&cap] { cap.SetLocalPosition(kUp * -0.16f); });
    trigger.eventEnd.Connect(cap, [&cap] { cap.SetLocalPosition({}); });
    return trigger;
}

void PassDoor(StageBuilder& stage, const Platform& deck, Doorway::Kind kind, Signal<>& opener) {
    SceneObject& doorway = stage.Root().AddChild("Doorway", deck.Along(5.4f));
    // Two places on from the deck's index, wrapping round at the end of the palette, which must
    // not be empty.
    AddWall(doorway, stage.Look().palette[(deck.footing.index + 2) % stage.Look().palette.size()], stage.Look().trim);
    auto& sound = doorway.Add<AudioSource>({.clip = Sounds::Clip(Sounds::kDoor)});
    SceneObject& leaves = doorway.AddChild("Leaves");
    SceneObject& left = AddLeaf(leaves, -1);
    SceneObject& right = AddLeaf(leaves, 1);
    switch (kind) {
        case Doorway::Kind::Sliding: {
            // Moved 1.4 m, a leaf 1.5 m wide leaves 0.1 m showing at its side, and the opening is
            // 2.8 m.
            const Vec3 aside = kRight * (kLeaf.x - 0.1f);
            auto& doors =
                doorway.Add<TrggerOpenDoor>({.door1 = left, .door2 = right, .door1Pos = -aside, .door2Pos = aside});
            doors.onOpenDoor.Connect(sound, &AudioSource::Play);
            opener.Connect(doors, &TrggerOpenDoor::OpenDoor);
            break;
        }
        case Doorway::Kind::Hinged:
            for (SceneObject* leaf : {&left, &right}) {
                // The same angle is used twice, for the leaf before Door is added and for
                // addRotation, so change both together. The signs differ because the hinges are at
                // opposite edges; both leaves then stand to the same side of the doorway.
                const Vec3 open = kUp * (leaf == &left ? -90.0f : 90.0f);
                opener.Connect(leaf->SetLocalEuler(open).Add<Door>({.addRotation = open}), &Door::Open);
            }
            opener.Connect(sound, &AudioSource::Play);
            break;
        case Doorway::Kind::Vanishing:
            // Takes the parent of both leaves, so they go together while the wall stays. It is
            // given the clip, so the sound is not connected to the opener as in the hinged case.
            opener.Connect(doorway.Add<DoorTrigger>({.door = leaves, .audioOpenDoor = sound.settings.clip}),
                           &DoorTrigger::OpenDoor);
            break;
    }

    // Stops 1.4 m short of the leaves. The pause belongs to the next move, so it has to be set
    // before Go.
    stage.WalkTo(deck.Along(4));
    stage.WaitFor({Cue::Pause(kOpeningSeconds)});
    // The doorway counts as moving, so that bots leap it rather than walk through a door that is shut.
    stage.Go(Travel::Walk, deck.Along(5.4f), {.object = &doorway, .moves = true});
    stage.Go(Travel::Walk, deck.Along(7.6f), deck);
}

void Doorway::Build(StageBuilder& stage) const {
    const Platform deck = stage.Hop({.gap = 1.4f, .size = kDoorDeck, .role = Role::Deck});
    // Even stages have the switch on the left and odd ones on the right, 3 m before the door.
    const Vec3 plate = deck.Along(2.4f) + kRight * (stage.Index() % 2 ? 2.2f : -2.2f);
    BoxEventTrigger& pressed = AddFloorSwitch(stage, plate, kDoorColor);
    // One press is enough, and stepping on the plate again does not fire the opener a second time.
    pressed.settings.isOnce = true;
    stage.WalkTo(plate);
    PassDoor(stage, deck, kind, pressed.event);
}

void TimedBridge::Build(StageBuilder& stage) const {
    constexpr float kWidth = 2.4f;
    constexpr Color kLight = 0x62F0D0;
    const Platform head = stage.Hop({.gap = 1.4f, .size = {4, 4.4f}, .role = Role::Deck});
    Platform bridge = stage.AddBare({.gap = 0, .size = {kWidth, length}, .role = Role::Loose});
    // Must be set before the platform is passed to Go below, so that the route knows this footing
    // is not always there.
    bridge.moves = true;
    const Platform foot = stage.Add({.gap = 0, .size = {4, 3}, .role = Role::Deck});

    // Belongs to the stage and not to the bridge, so the glowing edges show where it will be while
    // it is switched off.
    stage.AddModel(
        "Outline", bridge.top, MakeModel([&](ModelBuilder& m) {
            for (const float x : kSides)
                m.Cylinder({x * (kWidth / 2 + 0.08f), -0.15f, 0}, 0.07f, length, Material::Glow(kLight), 0, {90, 0, 0});
        }));
    // Off from the start. The model, the scrolling and the timer are added to the object in that
    // state, and the switch brings it on.
    SceneObject& span = bridge.object->SetActive(false);
    span.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
        m.Box(kUp * -0.15f, {kWidth, 0.3f, length}, {kLight, Pattern::Chevrons, kWhite, 0.7f}, 0.08f);
    }));
    span.Add<TextureScrolling>({.speedScroll = {0, -2}});
    span.Add<Destructure>({.timeToDestruct = seconds});

    const Vec3 plate = head.Along(2.8f);
    // Off and on again, so that each press gives the full time.
    AddFloorSwitch(stage, plate, kLight).event.Connect(span, [&span] { span.SetActive(false).SetActive(true); });
    // 0.6 m past the middle of the switch is still inside its 0.8 m trigger, so the runner presses
    // it on the way and stands 1 m from the bridge.
    stage.WalkTo(plate + kForward * 0.6f);
    stage.Go(Travel::Walk, bridge.top, bridge);
    stage.Go(Travel::Walk, foot.Along(0.9f), foot);
}

}  // namespace Stages
