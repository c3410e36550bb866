/*
 * Puts figures together from rigid parts: each bone is a scene object with its own model, so
 * moving the object moves the part and all that hangs below it. AddBone and AddBonePair build the
 * tree through Show, and Loop animates it by bone name. For pictures, Strike applies one sampled
 * pose by the same names and Still flattens the result into a single model.
 */
#include "content/models/rig.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/scene/scene.h"

namespace Models {
namespace {

/// Steps by the golden ratio, which spreads any number of copies evenly and takes nothing from the game's chance.
struct LoopStagger {
    float phase = 0;
    // From 0 the phases run 0.618, 0.236, 0.854, 0.472, so neighbours in the sequence start well
    // apart.
    float Next() { return phase = Repeat(phase + 0.618f, 1); }
};

}  // namespace

SceneObject& Show(SceneObject& object, const Sculpt& sculpt) {
    // This adds a renderer and replaces none, so an object that already shows parts, such as the
    // mascot's spine, can be given more.
    object.Add<ModelRenderer>(MakeModel(sculpt));
    return object;
}

SceneObject& AddBone(SceneObject& parent, std::string name, Vec3 at, const Sculpt& sculpt) {
    return Show(parent.AddChild(std::move(name), at), sculpt);
}

void AddBonePair(SceneObject& parent, const std::string& name, Vec3 at, const Sculpt& sculpt) {
    for (float side : kSides) {
        AddBone(parent, (side < 0 ? "Left" : "Right") + name, at * Vec3(side, 1, 1), [&](ModelBuilder& m) {
            // The mirroring lasts as long as `mirrored` lives, so it must be a named local that
            // outlives the call to sculpt.
            const auto mirrored = m.At({}, {}, Vec3(side, 1, 1));
            sculpt(m);
        });
    }
}

void Loop(SceneObject& object, std::vector<std::string> bones, float seconds, std::function<void(Pose, float)> sample) {
    AnimationSet set{.bones = std::move(bones),
                     .states = {{.name = "Idle", .clips = {{.seconds = seconds, .sample = std::move(sample)}}}}};
    object.Add<Animator>({.set = std::make_shared<AnimationSet>(std::move(set)),
                          .culling = AnimatorCulling::Stop,
                          .startPhase = RunState<LoopStagger>().Next()});
}

Model Still(const Recipe& recipe) {
    Scene studio("Studio");
    const SceneObject& figure = studio.Add("Figure", recipe);
    return MakeModel([&](ModelBuilder& m) { m.Add(figure); });
}

// Moves, scales and turns are applied on top of the rest pose, so a second call adds to the first:
// a move of 0.1 struck twice shifts the bone by 0.2. An unknown state leaves the figure as it was,
// and bones the figure lacks are skipped.
void Strike(SceneObject& figure, const AnimationSet& set, std::string_view state, float phase) {
    const auto found = std::ranges::find(set.states, state, &AnimationState::name);
    if (found == set.states.end()) return;
    std::vector<BonePose> pose(set.bones.size());
    found->clips.front().sample(pose, phase);
    for (std::size_t i = 0; i < pose.size(); ++i) {
        SceneObject* bone = figure.FindDescendant(set.bones[i]);
        if (!bone) continue;
        bone->SetLocalPosition(bone->LocalPosition() + pose[i].move);
        bone->SetLocalScale(bone->LocalScale() * pose[i].scale).Rotate(pose[i].turn);
    }
}

void Eyes(ModelBuilder& m, Vec3 at, float radius) {
    const auto flat = m.NoShadow();
    for (float side : kSides) {
        // The scale lets the parts be given for an eye of radius 1: at 0.1 the pupil's half-axes
        // are 0.072, 0.1 and 0.035. The glint keeps the same x offset in both eyes, which a mirror
        // would flip.
        const auto eye = m.At({side * at.x, at.y, at.z}, {}, radius);
        m.Ellipsoid({}, {0.72f, 1, 0.35f}, kPupil);
        m.Ellipsoid({-0.22f, 0.4f, 0.3f}, {0.28f, 0.32f, 0.12f}, Material::Glow(kSnow));
    }
}

void Cheeks(ModelBuilder& m, Vec3 at, float radius) {
    const auto flat = m.NoShadow();
    m.Mirror([&] { m.Ellipsoid(at, Vec3(1, 0.64f, 0.36f) * radius, kBlush, {14, 28, 0}); });
}

}  // namespace Models
