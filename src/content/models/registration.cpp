#include "content/models/registration.h"

#include "content/models/items/pickups.h"
#include "content/models/rig.h"
#include "content/models/runner/skins.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/scene/resources.h"

namespace Models {
namespace {

void RegisterPickup(const std::string& path, Model (*build)(), float scale = 1) {
    RegisterTemplate(path, [model = build(), scale](SceneObject& object) {
        object.AddChild("Model").SetLocalScale(scale).Add<ModelRenderer>(model);
    });
}

}  // namespace

void RegisterTemplate(const std::string& path, Recipe recipe) {
    Resources::Register<Template>(path, [path, recipe = std::move(recipe)] {
        // An object's name holds no slash, which would read as a path below it.
        return Template(path.substr(path.rfind('/') + 1), recipe);
    });
}

void RegisterIcon(const std::string& path, std::function<Model()> build, const IconView& view) {
    Resources::Register<Sprite>(path, [build = std::move(build), view] { return Sprite::Icon(build, view); });
}

void RegisterItem(const std::string& path, const Recipe& recipe, const IconView& view) {
    RegisterTemplate(path, recipe);
    RegisterIcon(
        path, [recipe] { return Still(recipe); }, view);
}

void RegisterAll() {
    RegisterSkins();
    RegisterPickup("pickups/coin", Coin);
    RegisterPickup("pickups/diamond", Diamond);
    RegisterPickup("pickups/cup", Cup, 0.8f);
}

}  // namespace Models
