/*
 * Turns a built figure into a playable runner by adding its animator, state, model manager and
 * animation events, and models the jetpack it can wear. The figure's bones must be in place first,
 * since the wing mount is looked up on it.
 */
#include "content/models/runner/runner.h"

#include "content/models/effects.h"
#include "content/models/rig.h"
#include "engine/animation/animator.h"
#include "engine/graphics/model/model_renderer.h"
#include "player/body/anim_state.h"
#include "player/body/model_manager.h"
#include "player/body/mounts.h"
#include "player/body/player_animation_event.h"

namespace Models {
namespace {

// Shared by the rockets and the flames, so both move together. The y is the mouth of the gold
// nozzle: -0.26 - 0.2 / 2 = -0.36.
constexpr Vec3 kRightNozzle{0.18f, -0.36f, -0.2f};

SceneObject& AddJetpack(SceneObject& mount) {
    // Starts switched off; the model manager receives it below.
    SceneObject& jetpack = mount.AddChild("Jetpack").SetActive(false);
    jetpack.Add<ModelRenderer>(Jetpack());
    for (float side : kSides) Effects::Flame(jetpack).Object().SetLocalPosition(kRightNozzle * Vec3(side, 1, 1));
    return jetpack;
}

}  // namespace

Model Jetpack() {
    ModelBuilder m;
    m.Box({0, -0.04f, -0.08f}, {0.4f, 0.38f, 0.2f}, kPlum, 0.07f);
    m.Mirror([&] {
        const auto rocket = m.At({kRightNozzle.x, 0, kRightNozzle.z});
        m.Capsule({0, -0.03f, 0}, 0.155f, 0.58f, kSnow);
        m.Cone({0, 0.27f, 0}, 0.14f, 0.22f, kCoral);
        m.Cylinder({0, -0.04f, 0}, 0.162f, 0.09f, kSky, 0.02f);
        m.Cone({0, -0.26f, 0}, 0.14f, 0.2f, kGold);
        m.Ellipsoid({0.17f, -0.2f, 0}, {0.07f, 0.17f, 0.035f}, kCoral, {0, 0, 28});
    });
    return m.Build();
}

void MakeRunner(SceneObject& figure, Gait gait) {
    SceneObject* mount = Mounts::FindWingMount(figure);
    figure.Add<Animator>({.set = RunnerAnimations(gait), .culling = AnimatorCulling::SkipPose});
    figure.Add<AnimState>();
    // Without a wing mount, `pointWing` stays null and the jetpack hangs on the figure itself.
    figure.Add<Test::ModelManager>({.pointWing = mount,
                                    .jetpack = AddJetpack(mount ? *mount : figure),
                                    .shield = Effects::Shield(figure),
                                    .shieldHit = Effects::ShieldHit(figure)});
    figure.Add<Test::PlayerAnimationEvent>();
}

}  // namespace Models
