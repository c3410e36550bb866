/*
 * Builds a walkway with heads that strike it one after the other. The anvil and head models are
 * made once and shared by the presses; each press then gets a deadly box, a delayed tween for the
 * stroke and a sound played when the tween completes. The route is recorded in the same loop, so a
 * bot stops before a head, waits for its rise and passes under it.
 */
#include "content/courses/stages/presses.h"

#include "bots/fade_in_front_of_player.h"
#include "content/courses/stages/hazards.h"
#include "content/sounds/sounds.h"
#include "course/decor/move_tween.h"
#include "engine/audio/audio_source.h"

namespace Stages {
namespace {

constexpr float kSpacing = 4.4f;
constexpr float kWidth = 3.4f;
constexpr float kStroke = 3.6f;
constexpr Vec3 kHead{3.2f, 0.8f, 1.6f};

Model StripedHead(const Theme& theme) {
    ModelBuilder m;
    m.Box(kUp * kHead.y / 2.0f, kHead, {theme.hazard, Pattern::Stripes, Mix(theme.hazard, kWhite, 0.35f)}, 0.18f);
    m.Box(kUp * kHead.y, {kHead.x - 0.8f, 0.4f, kHead.z - 0.5f}, theme.trim);
    return m.Build();
}

/// The mark that the head leaves, and the posts that it runs on. Nothing spans them, so that the camera can follow.
Model Anvil(const Theme& theme, float drop) {
    ModelBuilder m;
    m.Box({}, {kHead.x, 0.1f, kHead.z}, {theme.machine, Pattern::Stripes, 0xFFD23C, 1.2f}, 0.04f);
    const float top = kStroke + kHead.y;
    for (const float x : kSides) {
        // Runs from the top at 3.6 + 0.8 = 4.4 down to -drop, hence the centre halfway between: a
        // drop of 1 gives centre 1.7 and length 5.4.
        m.Cylinder({x * (kWidth / 2 + 0.1f), (top - drop) / 2, 0}, 0.14f, top + drop, theme.trim, 0);
        m.Sphere({x * (kWidth / 2 + 0.1f), top, 0}, 0.24f, theme.machine);
    }
    return m.Build();
}

}  // namespace

void Presses::Build(StageBuilder& stage) const {
    const Platform deck = AddWalkway(stage, count, kSpacing, kWidth);
    const Model anvil = Anvil(stage.Look(), deck.footing.depth);
    const Model look = head ? head : StripedHead(stage.Look());
    for (int i = 0; i < count; ++i) {
        const Vec3 at = ObstaclePlace(deck, i, kSpacing);
        stage.AddModel("Anvil", at, anvil).Add<FadeInFrontOfPlayer>({.middle = kUp, .coverRadius = 4});
        SceneObject& press = stage.AddModel("Press", at, look);
        press.Add<FadeInFrontOfPlayer>({.middle = kUp * kHead.y, .coverRadius = 2});
        // Slightly smaller than the head, 0.7 high and 1.3 deep, so a graze at its front or back
        // does not kill. It is raised by half the head's height because the model stands on its
        // origin.
        MakeDeadly(press, Shape::Box(kHead - Vec3(0, 0.1f, 0.3f), kUp * kHead.y / 2.0f));
        // Starts are 0.8 s apart: 0, 0.8, 1.6.
        press
            .Add<MoveTween>(
                {.addPos = kUp * kStroke, .waitForStart = 0.8f * static_cast<float>(i), .duration = seconds})
            .onComplete.Connect(
                press.Add<AudioSource>({.clip = Sounds::Clip(Sounds::kBonk), .volume = 0.5f, .range = 14}),
                &AudioSource::Play);

        // Read before the tween has moved the head, so this is its lowered position.
        const Vec3 down = press.Position();
        stage.WalkTo(at - kForward * kSpacing / 2.0f);
        // The two cues cannot hold at once, so they are met in turn: the head lands, then rises
        // 1.8 m, half its stroke. Waiting for the landing first keeps a bot from setting out late
        // in a rise.
        stage.WaitFor({Cue::Near(press, down, 0.2f), Cue::Away(press, down, 1.8f)});
        stage.WalkTo(at + kForward * kSpacing / 2.0f);
    }
}

}  // namespace Stages
