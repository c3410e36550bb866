/*
 * Builds stages whose footing fades, shatters or tips over. The platforms are added bare, and each
 * then gets its own model and the component that makes it give way. The route is laid by hand:
 * over fading steps and planks it waits until the whole row is there, while on the glass bridge it
 * touches the sound panes alone.
 */
#include "content/courses/stages/fragile.h"

#include "content/courses/stages/basics.h"
#include "content/sounds/sounds.h"
#include "course/platforms/bright_break.h"
#include "course/platforms/stair_transparent.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/model/model_renderer.h"
#include "flow/triggers/box_event_trigger.h"

namespace Stages {
namespace {

using Role = Footing::Role;

constexpr Vec2 kPane{2.2f};
// Panes 2.2 m wide with centres 1.5 m off the middle leave 0.8 m between the two of a pair.
constexpr float kPaneOffset = 1.5f;
constexpr float kRowGap = 1.2f;
constexpr Material kPlanks{0xD9A066, Pattern::Planks, 0xB57A45};

// Five forked rays run out from a point a little off centre. They stay within the pane's half
// width of 1.1 m, so a pane of another size needs other lengths.
void Cracks(ModelBuilder& m, Color color) {
    const auto decal = m.NoShadow();
    for (const float bearing : {10.0f, 75.0f, 150.0f, 215.0f, 290.0f}) {
        const auto ray = m.At({0.15f, 0.01f, -0.1f}, {0, bearing, 0});
        m.Box({0, 0, 0.25f}, {0.07f, 0.04f, 0.5f}, color, 0);
        m.Box({0.1f, 0, 0.66f}, {0.05f, 0.04f, 0.42f}, color, 0, {0, 28, 0});
    }
}

Model Pane(TypeBreak made, bool weak, Color frame) {
    ModelBuilder m;
    if (made == TypeBreak::Wood) {
        m.Box(kUp * -0.15f, {kPane.x, 0.3f, kPane.y}, kPlanks, 0.08f);
    } else {
        // The glass is a little smaller than the pane, and the frame covers its edges. Wood fills
        // the full size and has no frame.
        m.Box(kUp * -0.12f, {kPane.x - 0.1f, 0.24f, kPane.y - 0.1f}, Material::Glass(0xA8EEFF, 0.78f), 0.04f);
        for (const float edge : kSides) {
            m.Box({edge * kPane.x / 2, -0.12f, 0}, {0.16f, 0.3f, kPane.y + 0.16f}, frame, 0.06f);
            m.Box({0, -0.12f, edge * kPane.y / 2}, {kPane.x, 0.3f, 0.16f}, frame, 0.06f);
        }
    }
    if (weak) Cracks(m, made == TypeBreak::Wood ? 0x4A2A18 : 0x3B5C9E);
    return m.Build();
}

/// Sets off across the row only when all of it is there.
void CrossInOneGo(StageBuilder& stage, const std::vector<Platform>& row) {
    // All the waiting comes before the first jump. Waiting between jumps would leave the player
    // standing on a step that is already giving way.
    for (const Platform& platform : row) stage.WaitFor({Cue::Solid(*platform.object)});
    for (const Platform& platform : row) stage.JumpOnto(platform);
    stage.Hop({.gap = 1.4f});
}

}  // namespace

void FadingSteps::Build(StageBuilder& stage) const {
    std::vector<Platform> steps;
    for (int i = 0; i < count; ++i) {
        const Platform step = stage.AddBare(
            {.gap = 1.3f, .rise = rise, .side = Swing(i, zigzag), .size = Vec2(2.3f), .role = Role::Loose});
        step.object->Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
            const Color color = step.footing.color;
            m.Box(kUp * -0.25f, {2.3f, 0.5f, 2.3f}, {Mix(color, kWhite, 0.75f), Pattern::Grid, color, 1.75f}, 0.2f);
        }));
        step.object->Add<StairTransparent>({.duration = 0.9f});
        steps.push_back(step);
    }
    // Comes after the loop because the wait needs every step to exist.
    CrossInOneGo(stage, steps);
}

void GlassBridge::Build(StageBuilder& stage) const {
    stage.Hop({.gap = 1.4f, .size = {5.4f, 2.6f}, .role = Role::Deck});
    for (int row = 0; row < rows; ++row) {
        const Vec3 edge = stage.cursor;
        // Drawn once for each row, before the pair is built, so exactly one of the two is sound.
        const float soundSide = stage.Chance().Pick(kSides);
        for (const float side : kSides) {
            // Both panes start from the same edge; otherwise the second would be placed beyond the
            // first instead of beside it.
            stage.cursor = edge;
            const Platform pane =
                stage.AddBare({.gap = kRowGap, .side = side * kPaneOffset, .size = kPane, .role = Role::Loose});
            const bool weak = side != soundSide;
            pane.object->Add<ModelRenderer>(Pane(made, weak, stage.Look().trim));
            // Sound panes carry the component too, with breaking switched off.
            pane.object->Add<GlassBreak>({.canBreak = weak, .posSpawn = pane.object, .typeBreak = made});
            if (!weak) stage.JumpOnto(pane);
        }
        // Only the sideways shift is undone, and the way forward is kept. Without this each row
        // would start 1.5 m off the middle of the one before.
        stage.cursor.x = edge.x;
    }
    stage.Hop({.gap = kRowGap, .size = {5.4f, 2.6f}, .role = Role::Deck});
}

void TippingPlanks::Build(StageBuilder& stage) const {
    constexpr Vec2 kPlank{1.8f, 3};
    std::vector<Platform> planks;
    for (int i = 0; i < count; ++i) {
        const Platform plank = stage.AddBare({.gap = 1.2f, .rise = rise, .size = kPlank, .role = Role::Loose});
        SceneObject& object = *plank.object;
        object.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
            m.Box(kUp * -0.18f, {kPlank.x, 0.36f, kPlank.y}, kPlanks, 0.1f);
            m.Capsule(kUp * -0.36f, 0.16f, kPlank.y + 0.7f, plank.footing.color, {90, 0, 0});
        }));
        object.Add<AudioSource>({.clip = Sounds::Clip(Sounds::kWoodBreak), .range = 30});
        // The roll is about the plank's long axis, and neighbours tip to opposite sides: -85
        // degrees for the first, 85 for the second.
        auto& tip =
            object.Add<BrightBreak>({.addRoation = {0, 0, i % 2 ? 85 : -85}, .timeDelay = delay, .timeReturn = 1});
        // Stepping into the trigger calls Break, and `delay` then gives the player time to jump
        // off.
        object.Add<BoxEventTrigger>().event.Connect(tip, &BrightBreak::Break);
        planks.push_back(plank);
    }
    CrossInOneGo(stage, planks);
}

}  // namespace Stages
