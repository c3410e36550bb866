/*
 * Builds stages whose way on is hidden until a button or switch is pressed. AddAbsent places a
 * platform, hides it and leaves a faint ghost; a socket with a red and a green cap carries the
 * trigger that brings the platform back. ButtonBridge hides one bridge behind a button that may
 * time out, while SwitchSteps ties one stepping stone to each switch. Both record the route so
 * that bots press before they cross.
 */
#include "content/courses/stages/red_green.h"

#include "content/courses/stages/basics.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/physics/collider.h"
#include "flow/rooms/red_green.h"
#include "flow/triggers/bot_event_trigger.h"
#include "flow/triggers/box_event_trigger.h"
#include "framework/layers.h"

namespace Stages {
namespace {

using Role = Footing::Role;

constexpr Color kRedCap = 0xFF6A78;
constexpr Color kGreenCap = 0x4FD84A;
constexpr float kUpHeight = 0.3f;
constexpr float kDownHeight = 0.14f;

/// Plays the BotEventTrigger beside it when a bot steps on its collider.
class BotContact final : public Component {
    void OnTriggerEnter(Collider& other) override {
        // Needs a BotEventTrigger on the same object; SwitchSteps adds the two together.
        if (other.Object().Layer() == Layers::kBot) Object().Require<BotEventTrigger>().PlayEvent();
    }
};

SceneObject& AddSocket(StageBuilder& stage, const char* name, Vec3 at) {
    SceneObject& socket = stage.AddTrigger(name, at, Shape::Cylinder(0.75f, 0.6f, kUp * 0.3f));
    socket.Add<ModelRenderer>(
        MakeModel([&](ModelBuilder& m) { m.Cylinder({}, 0.95f, 0.2f, stage.Look().machine, 0.08f); }));
    return socket;
}

SceneObject& AddCap(SceneObject& socket, const char* name, Color color, float height) {
    SceneObject& cap = socket.AddChild(name);
    cap.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
        // Twice the height and centred on the socket's origin, so the top comes at `height`, where
        // the ring lies, and the lower half is sunk.
        m.Cylinder({}, 0.74f, 2 * height, color, 0.12f);
        m.Ring(kUp * height, Vec2(0.4f), 0.06f, 0.04f, kWhite);
    }));
    return cap;
}

}  // namespace

Platform AddAbsent(StageBuilder& stage, const Slot& slot) {
    Platform platform = stage.Add(slot);
    // Bots leap what counts as moving, instead of walking on air.
    platform.moves = true;
    // Hides just the platform's object. The ghost is a separate model of the stage and stays
    // visible.
    platform.object->SetActive(false);
    stage.AddModel(
        "Ghost", platform.top, MakeModel([&](ModelBuilder& m) {
            const auto flat = m.NoShadow();
            // Its top is 0.07 below the platform's and its edges are 0.1 inside, so the real
            // platform covers it once shown.
            m.Box(kUp * -0.12f, {slot.size.x - 0.2f, 0.1f, slot.size.y - 0.2f}, Material::Glass(kWhite, 0.34f), 0.04f);
        }));
    return platform;
}

RedGreenSwitch& AddRedGreenSwitch(StageBuilder& stage, Vec3 at) {
    SceneObject& socket = AddSocket(stage, "Switch", at);
    // Green starts hidden, and its cap is lower than the red one, 0.14 against 0.3, so swapping
    // them looks like a button going down.
    return socket.Add<RedGreenSwitch>({.red = AddCap(socket, "Red", kRedCap, kUpHeight),
                                       .green = AddCap(socket, "Green", kGreenCap, kDownHeight).SetActive(false)});
}

void ButtonBridge::Build(StageBuilder& stage) const {
    const Platform head = stage.Hop({.gap = 1.4f, .size = {4.4f, 4.6f}, .role = Role::Deck});
    // A gap of 0 on both sides makes the bridge flush with head and foot. It must be added between
    // them, since each platform follows the one before.
    const Platform bridge = AddAbsent(stage, {.gap = 0, .size = {2.6f, length}, .role = Role::Loose});
    const Platform foot = stage.Add({.gap = 0, .size = {4.4f, 3}, .role = Role::Deck});

    const Vec3 at = head.Along(2.8f);
    SceneObject& button = AddSocket(stage, "Button", at);
    SceneObject& ready = AddCap(button, "Green", kGreenCap, kUpHeight);
    button.Add<ButtonRedGreen>({.redButton = AddCap(button, "Red", kRedCap, kDownHeight).SetActive(false),
                                .greenButton = ready,
                                .objsArray = {bridge.object},
                                .autoOff = seconds > 0,
                                .waitTime = seconds});

    // What is left of an earlier press may be too short to cross by.
    if (seconds > 0) stage.WaitFor({Cue::Shown(ready)});
    stage.WalkTo(at + kForward * 0.6f);
    // The walks are spelled out because AddAbsent marks the bridge as moving, which would make
    // bots leap.
    stage.Go(Travel::Walk, bridge.top, bridge);
    stage.Go(Travel::Walk, foot.Along(0.9f), foot);
}

void SwitchSteps::Build(StageBuilder& stage) const {
    constexpr float kSwitchPitch = 2.1f;
    // The length grows with the switches: for 3 it is 3.2 + 6.3 = 9.5, with switches at 2.2, 4.3
    // and 6.4.
    const Platform deck = stage.Hop({.gap = 1.4f, .size = {7, 3.2f + kSwitchPitch * count}, .role = Role::Deck});
    std::vector<Platform> steps;
    for (int i = 0; i < count; ++i) {
        // A copy and not a reference, which would dangle when the vector grows.
        const Platform step = steps.emplace_back(AddAbsent(
            stage, {.gap = 1.2f, .rise = rise, .side = Swing(i, 1), .size = Vec2(2.6f), .role = Role::Loose}));

        const Vec3 at = deck.Along(2.2f + kSwitchPitch * i) + kRight * (i % 2 ? 2.2f : -2.2f);
        RedGreenSwitch& lever = AddRedGreenSwitch(stage, at);
        SceneObject& socket = lever.Object();
        lever.onSwitch.Connect(*step.object, [stone = step.object] { stone->SetActive(true); });
        socket.Add<BoxEventTrigger>({.isOnce = true}).event.Connect(lever, &RedGreenSwitch::Switch);
        if (botsHelp) {
            socket.Add<BotEventTrigger>().event.Connect(lever, &RedGreenSwitch::Switch);
            socket.Add<BotContact>();
        }
        stage.WalkTo(at);
    }
    // Jumps are recorded after the loop, so the route visits the switches before it needs any
    // stone.
    for (const Platform& step : steps) stage.JumpOnto(step);
    stage.Hop({.gap = 1.2f, .size = {4.4f, 3}, .role = Role::Deck});
}

}  // namespace Stages
