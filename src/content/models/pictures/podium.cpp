/*
 * Makes pictures of a skin or a pair of wings worn by a figure on a round podium. Both entry
 * points supply a way to fill the figure and an angle; a shared function adds the podium,
 * registers the sprite under the item's model path and returns it. Later requests for that path
 * find the registered sprite.
 */
#include "content/models/pictures/podium.h"

#include "content/models/runner/runner_animations.h"
#include "content/models/runner/skins.h"
#include "data/catalogues/model_so.h"
#include "data/catalogues/wing_so.h"

namespace Models {
namespace {

constexpr IconView kView{.size = {330, 360}, .eye = Vec3(0, 2.7f, 6.3f), .target = {0, 0.98f, 0}, .shadows = true};

Sprite OnPodium(const std::string& itemPath, float yaw, const Recipe& figure) {
    const std::string path = itemPath + "/podium";
    // Copies the angle and the recipe, because the closure is kept by the registration after this
    // call returns.
    const auto build = [yaw, figure] {
        ModelBuilder m;
        m.Cylinder({0, -0.25f, 0}, 1.02f, 0.2f, kGold, 0.09f);
        // The top is at -0.1 + 0.1 = 0, so the figure stands on it without being raised.
        m.Cylinder({0, -0.1f, 0}, 0.9f, 0.2f, kSnow, 0.08f);
        m.Add(Still(figure), {}, {0, yaw, 0});
        return m.Build();
    };
    // The path alone identifies the picture, so items that share a model also share its sprite.
    if (!Resources::Has<Sprite>(path))
        Resources::Register<Sprite>(path, [build] { return Sprite::Icon(build, kView); });
    return Resources::Load<Sprite>(path);
}

}  // namespace

Sprite SkinOnPodium(const ModelAsset& skin) {
    // An item without a model gives an empty sprite and registers nothing.
    if (!skin.model) return {};
    return OnPodium(skin.model.path, 14, [body = skin.model.Load()](SceneObject& figure) {
        body.Fill(figure);
        Strike(figure, *RunnerAnimations(), "Wave", 0.3f);
    });
}

Sprite WingsOnPodium(const WingAsset& wings) {
    if (!wings.model) return {};
    // A turn of 158 degrees shows the figure from behind, where the wings are.
    return OnPodium(wings.model.path, 158, [pair = wings.model.Load()](SceneObject& figure) {
        // The mascot has to be built first, because it brings the back mount that the next line
        // looks up.
        BuildMascot(figure, Skins().front().look);
        pair.Fill(figure.FindDescendant("Point_Spine_Back")->AddChild("Wings"));
    });
}

}  // namespace Models
