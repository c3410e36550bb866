/*
 * Describes particle effects as data: a function lists its layers, and Add turns them into a
 * single child object with one ParticleEffect component per layer. Ripple, Stars, Puffs, Bubble
 * and Shards supply the layers that recur, and some effects adjust what they get from them before
 * passing it on. An effect normally waits for its caller to play it, unless its layers set
 * playOnEnable. PlayOnEnable sets that flag on a finished effect, and OneShot combines it with
 * SpentEffect into a template that cleans up after itself.
 */
#include "content/models/effects.h"

#include "content/models/palette.h"

namespace Effects {
namespace {

using namespace Models;
using Layer = ParticleEffect::Settings;

// Measured from the feet, where effects for a runner have their parent.
constexpr Vec3 kChest{0, 0.9f, 0};
constexpr Vec3 kPaper{1, 0.12f, 0.6f};

/// Destroys its object once the effect on it has had time to play out.
class SpentEffect final : public Component {
    // Has to exceed the emission time plus the longest particle life of whatever OneShot is used
    // with. Evolve takes 0.9 + 1.1 = 2 seconds and Confetti 0.1 + 1.9 = 2, so a longer effect
    // means raising this as well. A looping effect is simply cut off.
    static constexpr float kLongestEffectSeconds = 2.5f;

    void OnCreate() override {
        CallLater(kLongestEffectSeconds, [this] { Object().Destroy(); });
    }
};

// All layers sit on the same object, so they move and are switched on and off together. `layers`
// must not be empty, because an effect is required at the end; from the one returned, the others
// can be reached through its Object().
ParticleEffect& Add(SceneObject& parent, const char* name, Vec3 at, const std::vector<Layer>& layers) {
    SceneObject& object = parent.AddChild(name, at);
    for (const Layer& layer : layers) object.Add<ParticleEffect>(layer);
    return object.Require<ParticleEffect>();
}

/// A ring that spreads from the middle and thins away.
Layer Ripple(Color color, float fromSize, float toSize, float seconds) {
    // One flat ring that does not travel but only grows. endSize is a factor and not a size:
    // Landing's ring from 0.7 to 1.9 gets 1.9 / 0.7 = 2.7, so fromSize must not be 0.
    return {.duration = 0.1f,
            .burst = 1,
            .shape = Primitive::Torus,
            .proportions = {1, 0.05f, 1},
            .colors = {color},
            .lifetime = {seconds},
            .size = {fromSize},
            .endSize = toSize / fromSize,
            .fade = true,
            .speed = {0}};
}

Layer Stars(int count, std::vector<Color> colors, float speed) {
    // `speed` is the upper end of the range: 7 gives stars between 4.2 and 7. Drag soon brakes
    // them and gravity pulls them down.
    return {.duration = 0.1f,
            .burst = count,
            .shape = Primitive::Star,
            .proportions = {1, 1, 0.4f},
            .colors = std::move(colors),
            .lifetime = {0.5f, 0.9f},
            .size = {0.25f, 0.45f},
            .speed = {speed * 0.6f, speed},
            .gravity = -3,
            .drag = 2.5f,
            .spin = 320};
}

Layer Puffs(int count, std::vector<Color> colors, float size, float speed) {
    // Gravity is positive here, so the puffs rise as they slow down. Both `size` and `speed` are
    // upper ends, with the lower at 60%: a size of 0.75 gives 0.45 to 0.75.
    return {.duration = 0.1f,
            .burst = count,
            .colors = std::move(colors),
            .lifetime = {0.35f, 0.65f},
            .size = {size * 0.6f, size},
            .speed = {speed * 0.6f, speed},
            .gravity = 1.5f,
            .drag = 4};
}

/// Each bubble lasts two rounds, so that there is never a frame without one.
Layer Bubble(Color color, float pulseSeconds) {
    // With a pulse of 0.35 a bubble lives for 0.7, so a new one appears while the last is halfway
    // through its fade. It follows its object, or a runner would leave it behind.
    return {.loop = true,
            .duration = pulseSeconds,
            .burst = 1,
            .colors = {color},
            .glow = false,
            .lifetime = {pulseSeconds * 2},
            .size = {2.55f},
            .endSize = 1.06f,
            .fade = true,
            .speed = {0},
            .followsObject = true};
}

Layer Shards(Primitive shape, Vec3 proportions, std::vector<Color> colors) {
    // Born across a flat slab 1.8 wide, the shape of a broken floor panel, and pulled down hard,
    // so that the pieces drop more than they fly. Glass and wood differ only in the arguments.
    return {.duration = 0.1f,
            .burst = 22,
            .shape = shape,
            .proportions = proportions,
            .colors = std::move(colors),
            .glow = false,
            .lifetime = {0.9f, 1.4f},
            .size = {0.35f, 0.8f},
            .endSize = 0.5f,
            .area = {1.8f, 0.1f, 1.8f},
            .spread = 70,
            .speed = {1, 4},
            .gravity = -18,
            .spin = 420};
}

}  // namespace

// A steady trickle and no burst: 13 a second, living 0.4 seconds on average, keeps about five
// puffs in the air.
ParticleEffect& RunDust(SceneObject& parent) {
    return Add(parent, "RunDust", {0, 0.08f, 0},
               {{.loop = true,
                 .rate = 13,
                 .colors = {kSnow, 0xF5EBFA},
                 .lifetime = {0.3f, 0.5f},
                 .size = {0.16f, 0.3f},
                 .area = {0.35f, 0, 0.2f},
                 .spread = 50,
                 .speed = {0.4f, 1}}});
}

// Thicker and larger dust than RunDust, with a second layer of stars that start higher and fly
// faster. Both layers loop and need stopping together.
ParticleEffect& Sprint(SceneObject& parent) {
    return Add(parent, "Sprint", {0, 0.15f, 0},
               {{.loop = true,
                 .rate = 22,
                 .colors = {kSnow, 0xFFF6B0},
                 .lifetime = {0.3f, 0.5f},
                 .size = {0.24f, 0.42f},
                 .area = {0.45f, 0, 0.3f},
                 .spread = 60,
                 .speed = {0.6f, 1.5f}},
                {.loop = true,
                 .rate = 12,
                 .shape = Primitive::Star,
                 .proportions = {1, 1, 0.4f},
                 .colors = {kLemon, kOrange},
                 .lifetime = {0.3f, 0.5f},
                 .size = {0.18f, 0.3f},
                 .area = {0.7f, 0.4f, 0.4f},
                 .spread = 40,
                 .speed = {1, 2.5f},
                 .spin = 300}});
}

ParticleEffect& Landing(SceneObject& parent) {
    // The outward speed of 3.2 far exceeds the 0.3 to 1 along the layer's own direction, so the
    // dust skids away from the feet in a ring until drag stops it. The ripple, over in 0.28
    // seconds, marks the impact itself.
    return Add(parent, "Landing", {0, 0.06f, 0},
               {{.duration = 0.1f,
                 .burst = 9,
                 .colors = {kSnow, 0xF5DDF0},
                 .lifetime = {0.3f, 0.45f},
                 .size = {0.2f, 0.34f},
                 .ringRadius = 0.35f,
                 .spread = 10,
                 .speed = {0.3f, 1},
                 .outwardSpeed = 3.2f,
                 .drag = 5},
                Ripple(kSnow, 0.7f, 1.9f, 0.28f)});
}

ParticleEffect& DeathBurst(SceneObject& parent) {
    // The ripple is gone after 0.35 seconds, while the stars last for up to 0.9, so the shock
    // reads first and the debris after it.
    return Add(
        parent, "DeathBurst", kChest,
        {Stars(12, {kLemon, kOrange, kSnow}, 7), Puffs(12, {kSnow, 0xE6D8FA}, 0.75f, 5), Ripple(kSnow, 1, 4, 0.35f)});
}

ParticleEffect& Respawn(SceneObject& parent) {
    // The burst of 6 makes the start visible at once; the rate then adds about 30 * 0.45 = 13
    // more, which stretches the ring of stars over nearly half a second.
    return Add(parent, "Respawn", {0, 0.08f, 0},
               {{.duration = 0.45f,
                 .burst = 6,
                 .rate = 30,
                 .shape = Primitive::Star,
                 .proportions = {1, 1, 0.4f},
                 .colors = {kSnow, 0x9BE9FF, kMint},
                 .lifetime = {0.5f, 0.8f},
                 .size = {0.18f, 0.34f},
                 .ringRadius = 0.75f,
                 .spread = 4,
                 .speed = {2, 4},
                 .spin = 240},
                Ripple(0x9BE9FF, 0.8f, 3, 0.5f)});
}

ParticleEffect& Evolve(SceneObject& parent) {
    // Some 48 stars in all: 12 at once and 40 * 0.9 = 36 while the layer runs. The ripple and the
    // puffs happen once, at the start.
    return Add(parent, "Evolve", {0, 0.1f, 0},
               {{.duration = 0.9f,
                 .burst = 12,
                 .rate = 40,
                 .shape = Primitive::Star,
                 .proportions = {1, 1, 0.4f},
                 .colors = {std::begin(kRainbow), std::end(kRainbow)},
                 .lifetime = {0.7f, 1.1f},
                 .size = {0.25f, 0.5f},
                 .ringRadius = 1.1f,
                 .spread = 8,
                 .speed = {2.5f, 5},
                 .spin = 300},
                Ripple(kLemon, 1, 6, 0.7f),
                Puffs(12, {kSnow}, 0.9f, 5)});
}

ParticleEffect& Hearts(SceneObject& parent) {
    // Few on purpose of being readable: 3 at once and about 12 * 0.4 = 5 more, shrinking to 0.3 of
    // their size as they go.
    return Add(parent, "Hearts", kChest,
               {{.duration = 0.4f,
                 .burst = 3,
                 .rate = 12,
                 .shape = Primitive::Heart,
                 .proportions = {1, 1, 0.45f},
                 .colors = {kCoral, kPink},
                 .lifetime = {0.8f, 1.2f},
                 .size = {0.35f, 0.55f},
                 .endSize = 0.3f,
                 .ringRadius = 0.6f,
                 .spread = 20,
                 .speed = {1.2f, 2.2f}}});
}

ParticleEffect& Shield(SceneObject& parent) {
    // The ring radius of 1.28 is half the bubble's size of 2.55, so the stars glide over its
    // surface; change one and the other has to follow. Speeds on both sides of zero send some
    // stars one way and some the other, and a spread of 0 keeps their paths straight.
    return Add(parent, "Shield", kChest,
               {Bubble(Color(0xB0F0FF).WithAlpha(0.26f), 0.35f),
                {.loop = true,
                 .rate = 7,
                 .shape = Primitive::Star,
                 .proportions = {1, 1, 0.4f},
                 .colors = {kSnow, 0xBFF2FF},
                 .size = {0.14f, 0.24f},
                 .ringRadius = 1.28f,
                 .spread = 0,
                 .speed = {-0.8f, 0.8f},
                 .spin = 200,
                 .followsObject = true}});
}

ParticleEffect& ShieldHit(SceneObject& parent) {
    // The pulse is about three times as quick as Shield's, which makes it flicker. It loops too,
    // so whoever plays it has to stop it.
    return Add(parent, "ShieldHit", kChest, {Bubble(Color(kLemon).WithAlpha(0.18f), 0.12f)});
}

ParticleEffect& Sheltered(SceneObject& parent) {
    // Equal sizes give an endSize of 1, so these rings keep their width where other ripples
    // spread. The changes below make them climb: a new one every 0.6 seconds, each living 1.2,
    // means two at a time, and each rises 1.2 * 1.2 = 1.44.
    Layer rings = Ripple(0x7FF0FF, 1.7f, 1.7f, 1.2f);
    rings.playOnEnable = rings.loop = rings.followsObject = true;
    rings.duration = 0.6f;
    rings.spread = 0;
    rings.speed = {1.2f};
    return Add(parent, "Sheltered", {0, 0.1f, 0}, {rings});
}

ParticleEffect& Flame(SceneObject& parent) {
    // Only the flames follow the object and so stay at the nozzle. The white puffs do not, and are
    // left hanging as a trail when it moves.
    return Add(parent, "Flame", {},
               {{.playOnEnable = true,
                 .loop = true,
                 .rate = 36,
                 .colors = {0xFFF6B0, kLemon, kOrange},
                 .lifetime = {0.16f, 0.26f},
                 .size = {0.2f, 0.28f},
                 .direction = -kUp,
                 .spread = 7,
                 .speed = {2.6f, 3.6f},
                 .followsObject = true},
                {.playOnEnable = true,
                 .loop = true,
                 .rate = 8,
                 .colors = {kSnow},
                 .lifetime = {0.5f, 0.7f},
                 .size = {0.2f, 0.32f},
                 .direction = -kUp,
                 .spread = 18,
                 .speed = {3, 4},
                 .drag = 3}});
}

ParticleEffect& Confetti(SceneObject& parent) {
    // Drag eats up the launch speed early, after which the slips of paper drift down spinning.
    // They outlive the stars, which only accent the moment of the burst.
    return Add(parent, "Confetti", {},
               {{.duration = 0.1f,
                 .burst = 60,
                 .shape = Primitive::Box,
                 .proportions = kPaper,
                 .colors = {kCoral, kLemon, kMint, kSky, kLilac, kSnow},
                 .lifetime = {1.2f, 1.9f},
                 .size = {0.18f, 0.3f},
                 .endSize = 0.4f,
                 .spread = 55,
                 .speed = {5, 10},
                 .gravity = -7,
                 .drag = 2.4f,
                 .spin = 520},
                Stars(8, {kLemon, kSnow}, 6)});
}

ParticleEffect& Sparkle(SceneObject& parent) {
    // Stars has no parameters for life and size, so they are overwritten afterwards: at most 0.5
    // seconds in place of 0.9, for something that may happen often.
    Layer stars = Stars(7, {0xFFF6B0, kLemon, kSnow}, 4);
    stars.lifetime = {0.3f, 0.5f};
    stars.size = {0.18f, 0.32f};
    return Add(parent, "Sparkle", {}, {stars});
}

ParticleEffect& GlassShards(SceneObject& parent) {
    // The alpha lets the pieces be seen through, which the wooden ones should not be.
    const std::vector<Color> panes{Color(0xBFF2FF).WithAlpha(0.7f), kWhite.WithAlpha(0.7f)};
    return Add(parent, "GlassShards", {}, {Shards(Primitive::Prism, {0.7f, 1, 0.08f}, panes)});
}

ParticleEffect& WoodShards(SceneObject& parent) {
    // Long in z and thin in the other two, so the boxes look like splinters.
    return Add(parent, "WoodShards", {}, {Shards(Primitive::Box, {0.22f, 0.12f, 1}, {0xC98850, 0xA8683C, kBiscuit})});
}

ParticleEffect& Blast(SceneObject& parent) {
    // The stars start faster than the puffs, 9 against 7, and are braked less, so they break out
    // of the cloud.
    return Add(parent, "Blast", {},
               {Puffs(14, {kLemon, kOrange, 0xFF6560, 0xFFF6B0}, 1.2f, 7), Stars(6, {kSnow}, 9),
                Ripple(0xFFF6B0, 1, 5, 0.35f)});
}

ParticleEffect& MuzzleFlash(SceneObject& parent) {
    Layer puffs = Puffs(7, {0xFFF6B0, kOrange, kSnow}, 0.6f, 6);
    // Puffs sets neither direction nor spread; these two turn its cloud into a cone along the
    // object's z.
    puffs.direction = kForward;
    puffs.spread = 28;
    return Add(parent, "MuzzleFlash", {}, {puffs});
}

ParticleEffect& Twinkle(SceneObject& parent) {
    // Sparse: 4 a second, living 0.9 seconds on average, leaves three or four stars in sight.
    return Add(parent, "Twinkle", {},
               {{.playOnEnable = true,
                 .loop = true,
                 .rate = 4,
                 .shape = Primitive::Star,
                 .proportions = {1, 1, 0.4f},
                 .colors = {0xFFF6B0, kSnow},
                 .lifetime = {0.7f, 1.1f},
                 .size = {0.14f, 0.26f},
                 .area = Vec3(1.2f),
                 .spread = 20,
                 .speed = {0.2f, 0.6f},
                 .spin = 140}});
}

ParticleEffect& Wind(SceneObject& parent, Vec3 size, Vec3 direction) {
    // Used for both the lifetime and the top speed, so that changing it doesn't carry the streaks
    // out of the box.
    constexpr float kSpeed = 7;
    // Absolute, so that a wind towards -z gets positive extents too. The direction must not be
    // zero, and the fit to the box is exact when it lies along one axis.
    const Vec3 along = glm::abs(Normalized(direction));
    // For a box of 4 by 10 by 4 and a wind upwards this is 10. The streaks are then born between
    // -5 and 0 and live 10 / 2 / 7 = 0.71 seconds, so even the fastest covers only 5 and ends at
    // the top.
    const float length = glm::dot(size, along);
    // Born in the upwind half and living for half the length, the streaks stay inside the box.
    return Add(parent, "Wind", Normalized(direction) * (-length / 4),
               {{.playOnEnable = true,
                 .loop = true,
                 .rate = 26,
                 .proportions = glm::max(along, Vec3(0.06f)),
                 .colors = {kWhite.WithAlpha(0.8f), Color(0xD5F6FF).WithAlpha(0.8f)},
                 .lifetime = {length / 2 / kSpeed},
                 .size = {0.9f, 1.7f},
                 .endSize = 0.5f,
                 .fade = true,
                 .area = size - along * (length / 2),
                 .direction = direction,
                 .spread = 2,
                 .speed = {kSpeed * 0.8f, kSpeed},
                 .followsObject = true}});
}

ParticleEffect& PlayOnEnable(ParticleEffect& effect) {
    // Goes through the object because `effect` is just one of its layers; setting the flag on it
    // alone would leave the rest silent.
    effect.Object().ForEach<ParticleEffect>([](ParticleEffect& layer) { layer.settings.playOnEnable = true; });
    return effect;
}

Template OneShot(std::string name, Builder build) {
    // `build` is captured by value, as the template is used long after this call has returned.
    return Template(std::move(name), [build](SceneObject& object) {
        PlayOnEnable(build(object));
        // Sits on the outer object and not on the child that `build` adds, so that destroying it
        // takes the effect along.
        object.Add<SpentEffect>();
    });
}

}  // namespace Effects
