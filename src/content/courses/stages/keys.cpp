#include "content/courses/stages/keys.h"

#include "content/courses/stages/basics.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/graphics/paint/world_text.h"
#include "flow/rooms/gen_keyboard.h"
#include "flow/rooms/keyboard_key.h"

namespace Stages {
namespace {

constexpr float kKeyPitch = 1.8f;
constexpr float kKeyGap = 0.12f;
constexpr float kCaseRim = 0.25f;
/// A cap stands this far above the solid case, and is pressed nearly level with it.
constexpr float kCapHeight = 0.3f;
constexpr float kTravel = 0.25f;

void AddKey(StageBuilder& stage, Vec3 at, float width, int number, std::string_view letters) {
    const Color color = stage.Look().palette[(stage.Index() + number) % stage.Look().palette.size()];
    // Narrower than its cap by about the player's own width, so that one key is down at a time.
    SceneObject& key = stage.AddTrigger("Key", at, Shape::Box({width - 0.5f, 0.7f, width - 0.5f}, kUp * 0.35f));
    SceneObject& cap = key.AddChild("Cap");
    cap.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
        m.Box({}, {width, 2 * kCapHeight - 0.04f, width}, color, 0.16f);
        m.Box(kUp * (kCapHeight - 0.05f), {width - 0.4f, 0.1f, width - 0.4f}, Mix(color, kWhite, 0.45f), 0.04f);
    }));
    if (!letters.empty()) {
        cap.AddChild("Letter", kUp * (kCapHeight + 0.02f))
            .SetLocalEuler({90, 0, 0})
            .Add<WorldText>(
                {.text = std::string(1, letters[number % letters.size()]), .size = 1.1f, .maxDistance = 35});
    }
    key.Add<KeyboardKey>(
        {.model = cap, .useCustomPressOffset = true, .pressLocalOffset = kUp * -kTravel, .pressDuration = 0.08f});
}

}  // namespace

void GiantKeys::Build(StageBuilder& stage) const {
    const Vec2 grid(columns, rows);
    const Platform deck = stage.Hop({.gap = 1.4f,
                                     .rise = rise,
                                     .side = side,
                                     .size = grid * kKeyPitch + 2 * kCaseRim,
                                     .role = Footing::Role::Deck});
    for (int i = 0; i < rows * columns; ++i) {
        const Vec2 place = (Vec2(i % columns, i / columns) - (grid - 1.0f) / 2.0f) * kKeyPitch;
        AddKey(stage, deck.top + Vec3(place.x, 0, place.y), kKeyPitch - kKeyGap, i, letters);
    }
    // How the grid was laid out, for whoever lays out the next one.
    deck.object->Add<GenKeyboard>({.x = columns, .y = rows, .distance = kKeyGap});
    deck.object->Add<WrapKeyboardKeys>();
}

void KeySteps::Build(StageBuilder& stage) const {
    constexpr float kSize = 2.4f;
    for (int i = 0; i < count; ++i) {
        const Platform step = stage.Hop(
            {.gap = gap, .rise = rise, .side = Swing(i, zigzag), .size = Vec2(kSize), .outline = Outline::Box});
        AddKey(stage, step.top, kSize - kCaseRim, i, letters);
    }
}

}  // namespace Stages
