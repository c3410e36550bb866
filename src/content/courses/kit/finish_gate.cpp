/*
 * Ends a course with a deck to hop onto and a gate standing across it. The gate can also be made
 * without a deck, on an object of the caller's. Either way the trigger behind the line is
 * returned, already joined to the confetti and the sound, so a caller only connects what else
 * should happen at the finish.
 */
#include "content/courses/kit/finish_gate.h"

#include "content/models/effects.h"
#include "content/models/items/pickups.h"
#include "content/models/palette.h"
#include "content/sounds/sounds.h"
#include "course/decor/rotate_auto.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/graphics/paint/world_text.h"
#include "engine/physics/collider.h"
#include "flow/triggers/box_event_trigger.h"

namespace {

constexpr Vec2 kDeck{8, 11};
constexpr float kGateHeight = 4.6f;
constexpr Color kInk = 0x35225E;

Model GateModel() {
    ModelBuilder m;
    for (const float x : kSides) {
        const Vec3 foot = kRight * x * 3.3f;
        m.Cylinder(foot + kUp * 0.2f, 0.6f, 0.4f, Models::kGold);
        m.Cylinder(foot + kUp * kGateHeight / 2.0f, 0.36f, kGateHeight, {Models::kGold, Pattern::Cane});
        m.Star(foot + kUp * (kGateHeight + 1.05f), 0.6f, Models::kLemon);
    }
    m.Box(kUp * kGateHeight, {7.6f, 1.3f, 0.5f}, {kWhite, Pattern::Checker, kInk, 1.55f});
    // Set 0.1 nearer the runner than the chequered bar, the plate's face is at -0.35 and the bar's
    // at -0.25. The title at -0.4 is in front of both.
    m.Box({0, kGateHeight, -0.1f}, {4.2f, 1.5f, 0.5f}, Models::kViolet, 0.24f);
    const auto decal = m.NoShadow();
    m.Box(kUp * 0.02f, {6.2f, 0.08f, 1.6f}, {kWhite, Pattern::Checker, kInk, 1.25f}, 0.02f);
    return m.Build();
}

}  // namespace

BoxEventTrigger& FinishGate::Build(StageBuilder& stage) const {
    const Platform deck = stage.Hop({.gap = 1.4f, .size = kDeck, .role = Footing::Role::Deck});
    const Vec3 line = deck.Along(5);
    // The route ends one metre past the line, which is inside the trigger and not merely at its
    // edge.
    stage.WalkTo(line + kForward);

    return AddFinishGate(stage.Root().AddChild("Gate", line));
}

BoxEventTrigger& AddFinishGate(SceneObject& gate) {
    gate.Add<ModelRenderer>(GateModel());
    gate.AddChild("Title", {0, kGateHeight, -0.4f}).Add<WorldText>({.text = "FINISH", .size = 1});
    SceneObject& cup = gate.AddChild("Cup", {0, 1.5f, 4}).SetLocalScale(1.7f);
    cup.Add<ModelRenderer>(Models::Cup());
    cup.Add<RotateAuto>({kUp, 60});

    SceneObject& box = gate.AddChild("Finish", {0, 4, 3});
    // The box is as wide as the deck and, from its centre, reaches from the line to 6 behind it
    // and from the ground to 8 up.
    box.Add<Collider>(Shape::Box({kDeck.x, 8, 6}), Solidity::Trigger);
    auto& trigger = box.Add<BoxEventTrigger>();
    trigger.event.Connect(Effects::Confetti(gate.AddChild("Confetti", kUp * 3.0f)), &ParticleEffect::Play);
    trigger.event.Connect(box.Add<AudioSource>({.clip = Sounds::Clip(Sounds::kFinish)}), &AudioSource::Play);
    return trigger;
}
