/*
 * Builds the concert's own obstacles out of platforms, triggers and moving models. Each Build adds
 * its footings in running order and, along with them, records the walks, jumps and waits that lead
 * across, so geometry and route have to be changed together. The helpers at the top make the parts
 * that a Build repeats: a speaker's blast, a meter's bar and a piano key.
 */
#include "content/courses/maps/kpop/kpop_stages.h"

#include "content/courses/maps/kpop/stage_gear.h"
#include "content/courses/stages/hazards.h"
#include "content/courses/zones/shop_stands.h"
#include "content/models/rig.h"
#include "content/sounds/sounds.h"
#include "course/decor/float_swing.h"
#include "course/decor/move_tween.h"
#include "course/forces/push_zone.h"
#include "course/hazards/fire_thorn.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/physics/collider.h"
#include "flow/rooms/keyboard_key.h"
#include "framework/tag_const.h"

namespace Stages {
namespace {

using namespace StageGear;
using Models::AddBone;
using Role = Footing::Role;

constexpr float kBlastSpacing = 5;
constexpr float kCatwalkWidth = 3;
constexpr float kSpeakerDistance = 3.8f;
constexpr float kBlastForce = 9;
// The height is that of the lower woofer in StageGear::Speaker, and -1 is just in front of the
// cabinet's face at -0.9.
constexpr Vec3 kWooferPlace{0, 1.15f, -1};

/// The speaker's sound leaves it towards -z, as WindForce blows.
SceneObject& AddBlast(SceneObject& speaker, Color color) {
    // It reaches well past the catwalk, so that a jump does not get back onto it.
    constexpr Vec3 kReach{2.4f, 4.4f, 7};
    // As a child of the speaker it turns with it, so -z points across the catwalk on either side.
    // It starts 3.8 - 1 = 2.8 m from the centre line and ends 4.2 m beyond it, while the catwalk's
    // far edge is at 1.5 m.
    SceneObject& blast = speaker.AddChild("Blast", kWooferPlace);
    blast.Add<Collider>(Shape::Box(kReach, kForward * -kReach.z / 2.0f), Solidity::Trigger);
    blast.Add<WindForce>({.force = kBlastForce});
    blast.Add<AudioSource>({.clip = Sounds::Clip(Sounds::kBlast), .volume = 0.5f, .playOnEnable = true, .range = 16});
    SceneObject& waves = AddBone(blast, "Waves", {}, [&](ModelBuilder& m) {
        const auto light = m.NoShadow();
        for (int i = 0; i < 5; ++i) {
            m.Torus(kForward * (-0.7f - i * 1.1f), 0.9f + i * 0.1f, 0.1f, Material::Glow(color), {90, 0, 0});
        }
    });
    // Only the rings swing. On the blast itself this would shake the trigger as well.
    waves.Add<FloatSwing>({.swingDirection = kForward, .amplitude = 0.35f, .frequency = 5});
    return blast;
}

Model MeterBar(Vec2 size, float height, Color color) {
    constexpr float kCell = 0.75f;
    ModelBuilder m;
    m.Box(kUp * -0.2f, {size.x, 0.4f, size.y}, {color, Pattern::Grid, kWhite, 1.15f}, 0.14f);
    m.Box(kUp * (-0.2f - height / 2), {size.x - 0.4f, height, size.y - 0.4f}, kDark, 0);
    for (float y = kCell; y < height; y += kCell) {
        m.Box(kUp * -y, {size.x - 0.1f, kCell * 0.66f, size.y - 0.1f},
              Material::Glow(Mix(color, kNeons[3], y / height)), 0);
    }
    return m.Build();
}

// The base, the sharp and the trigger stay still while the cap sinks. The cap rests with its top
// kTravel above the footing and is level with it when pressed.
void AddPianoKey(StageBuilder& stage, const Platform& key, bool hasSharp) {
    constexpr float kTravel = 0.14f;
    const Vec2 size = key.footing.size;
    // With keys 1.3 deep the trigger is 0.8 deep, which leaves 0.5 between the triggers of
    // touching keys.
    SceneObject& trigger = stage.AddTrigger("Key", key.top, Shape::Box({size.x, 0.5f, size.y - 0.5f}, kUp * 0.25f));
    trigger.Add<ModelRenderer>(MakeModel([&](ModelBuilder& m) {
        m.Box(kUp * -0.55f, {size.x + 0.2f, 0.3f, size.y - 0.06f}, Material::Glow(key.footing.color), 0);
        // Centred on the far edge, so it straddles the seam to the next key.
        if (hasSharp) m.Box({-size.x / 2 + 0.6f, 0.16f, size.y / 2}, {1.3f, 0.5f, 0.6f}, kDark, 0.1f);
    }));
    SceneObject& cap = AddBone(trigger, "Cap", {}, [&](ModelBuilder& m) {
        m.Box(kUp * (kTravel - 0.25f), {size.x, 0.5f, size.y - 0.1f}, kWhite, 0.1f);
        m.Box({size.x / 2 - 0.4f, kTravel, 0}, {0.3f, 0.04f, size.y - 0.5f}, Material::Glow(key.footing.color), 0);
    });
    trigger.Add<KeyboardKey>(
        {.model = cap, .useCustomPressOffset = true, .pressLocalOffset = kUp * -kTravel, .pressDuration = 0.06f});
}

}  // namespace

void SpeakerBlasts::Build(StageBuilder& stage) const {
    const Color hazard = stage.Look().hazard;
    const Platform catwalk = AddWalkway(stage, count, kBlastSpacing, kCatwalkWidth);
    const Model cabinet = MakeModel([&](ModelBuilder& m) { Speaker(m, hazard); });
    for (int i = 0; i < count; ++i) {
        const float side = kSides[i % 2];
        const Vec3 lane = ObstaclePlace(catwalk, i, kBlastSpacing);
        stage.AddModel("Lane", lane, MakeModel([&](ModelBuilder& m) {
                           m.Box({}, {kCatwalkWidth - 0.3f, 0.1f, 2.4f}, {kDark, Pattern::Stripes, 0xFFD23C}, 0.03f);
                       }));
        const Vec3 at = lane + kRight * side * kSpeakerDistance;
        stage.AddAt(at, {.size = Vec2(3), .role = Role::Deck, .outline = Outline::Round});
        SceneObject& speaker = stage.AddModel("Speaker", at, cabinet).SetLocalEuler({0, side * 90, 0});
        speaker.Add<Collider>(Shape::Box({2.2f, 3.6f, 1.8f}, kUp * 1.8f));
        SceneObject& warning = AddBone(speaker, "Warning", kWooferPlace, [](ModelBuilder& m) {
            m.Ellipsoid({}, {1, 1, 0.7f}, Material::Glow(0xFFD23C));
        });
        SceneObject& blast = AddBlast(speaker, hazard);
        // The lag stays below rest because i < count, so both times handed over add up to rest and
        // neither is negative. With three speakers and 1.6 s the lags are 0, 0.53 and 1.07 s.
        const float lag = rest * static_cast<float>(i) / static_cast<float>(count);
        speaker.Add<FireThorn>({.timeDelay = lag, .timeSpawn = rest - lag, .warningFx = warning, .throne = blast});

        // This spot is 2.5 m before the lane, and the blast reaches 1.2 m to each side of it.
        stage.WalkTo(lane - kForward * kBlastSpacing / 2.0f);
        // Waiting out a whole blast starts the crossing at the beginning of a rest, not somewhere
        // within one.
        stage.WaitFor({Cue::Shown(blast), Cue::Hidden(blast)});
        stage.WalkTo(lane + kForward * kBlastSpacing / 2.0f);
    }
}

void Equaliser::Build(StageBuilder& stage) const {
    constexpr float kStroke = 2;
    constexpr Vec2 kBar{2.6f};
    for (int pair = 0; pair < pairs; ++pair) {
        for (const float direction : {1.0f, -1.0f}) {
            // The first is built at its lowest and the second at its highest, so that they pass each other.
            const float rise = direction > 0 ? -kStroke / 2 : 1.5f * kStroke;
            Platform bar =
                stage.AddBare({.gap = 0.9f, .rise = rise, .side = direction, .size = kBar, .role = Role::Loose});
            // JumpOnto gets this local copy, so the flag has to be set before that call.
            bar.moves = true;
            bar.object->SetTag(TagConst::MOVING_PLATFORM)
                .Add<MoveTween>({.addPos = kUp * direction * kStroke, .duration = seconds});
            // The first bar rises 2 m from where it is built. Without the extra kStroke its foot
            // would come up by as much.
            bar.object->Add<ModelRenderer>(MeterBar(kBar, stage.Drop(bar.top) + kStroke, bar.footing.color));
            stage.JumpOnto(bar);
        }
        stage.Hop({.gap = 0.9f, .rise = -0.4f, .size = Vec2(2.6f)});
    }
}

void PianoStairs::Build(StageBuilder& stage) const {
    constexpr Vec2 kKey{4.4f, 1.3f};
    // Of an octave's seven white keys, those that are followed by a black one.
    constexpr std::string_view kSharps = "##-###-";
    Slot slot{.gap = 1.3f, .size = kKey, .role = Role::Loose};
    // The rise is added in the loop header so that `continue` does not skip it. In "oo-o" the last
    // key therefore gets a gap of 1.3 and a rise of 2 * 0.22 = 0.44.
    for (std::size_t i = 0; i < keys.size(); ++i, slot.rise += rise) {
        if (keys[i] != 'o') {
            slot.gap += kKey.y;
            continue;
        }
        const Platform key = stage.AddBare(slot);
        // A sharp needs a key on both sides. In "oooo-oooo" the fourth key has none, as its
        // neighbour is missing, and neither has the last.
        AddPianoKey(stage, key, kSharps[i % kSharps.size()] == '#' && keys.substr(i).starts_with("oo"));
        if (slot.gap > 0) {
            stage.JumpOnto(key);
        } else {
            stage.Go(Travel::Walk, key.top, key);
        }
        slot.gap = slot.rise = 0;
    }
}

void KeyboardStand::Build(StageBuilder& stage) const {
    stage.FurnishLastPad([](SceneObject& spot) { Zones::KeyboardShop(spot, {}); });
}

}  // namespace Stages
