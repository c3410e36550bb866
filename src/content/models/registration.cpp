/*
 * Files models, icons and the shard pool under resource paths, each as a factory handed to the
 * resource system rather than as a finished object. RegisterAll sets off the groups. Pickups and
 * items end in RegisterTemplate, which wraps a recipe in a Template, and pictures in RegisterIcon,
 * which wraps a model builder in a Sprite. The factories outlive the calls that make them, so they
 * hold copies of paths, recipes and views, not references.
 */
#include "content/models/registration.h"

#include <algorithm>

#include "content/models/effects.h"
#include "content/models/items/eggs.h"
#include "content/models/items/keyboards.h"
#include "content/models/items/pickups.h"
#include "content/models/items/shoes.h"
#include "content/models/items/wings.h"
#include "content/models/palette.h"
#include "content/models/pets/companions.h"
#include "content/models/pets/evolution_pets.h"
#include "content/models/pictures/icons.h"
#include "content/models/pictures/map_pictures.h"
#include "content/models/rig.h"
#include "content/models/runner/runner.h"
#include "content/models/runner/skins.h"
#include "content/sounds/sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/model/model_renderer.h"
#include "engine/scene/resources.h"
#include "framework/pools/object_pool_manager.h"

namespace Models {
namespace {

void RegisterPickup(const std::string& path, Model (*build)(), float scale = 1) {
    RegisterTemplate(path, [build, scale](SceneObject& object) {
        // The scale goes on a child, so the pickup's own object keeps its scale whatever size the
        // model is shown at.
        object.AddChild("Model").SetLocalScale(scale).Add<ModelRenderer>(build());
    });
}

/// What is left of a pane that broke: its pieces fly, with the sound of what it was made of.
Template Shards(const char* name, Effects::Builder build, std::string_view sound) {
    // The closure keeps `sound` as a view, so its characters must live as long as the template;
    // the callers here pass constants.
    return Template(name, [build, sound](SceneObject& object) {
        // Pieces and sound both start on enabling, not on building, because a pooled object is
        // built once and switched on again for each use.
        Effects::PlayOnEnable(build(object));
        object.Add<AudioSource>({.clip = Sounds::Clip(sound), .playOnEnable = true, .range = 30});
        object.Add<PimEx::PoolableObject>(
            {.isAutoReturnPool = true, .timeAutoReturnPool = 2, .type = PimEx::ObjectPoolType::VFX});
    });
}

/// A glowing ball that the developer's pool keys spawn. The turrets fire their own, from a pool of their own.
Template PooledBullet() {
    return Template("Bullet", [](SceneObject& object) {
        object.Add<ModelRenderer>(
            MakeModel([](ModelBuilder& m) { m.Sphere({}, 0.4f, Material::Glow(Models::kLemon)); }));
        object.Add<PimEx::PoolableObject>(
            {.isAutoReturnPool = true, .timeAutoReturnPool = 2, .type = PimEx::ObjectPoolType::Object});
    });
}

void RegisterShardPool() {
    using PimEx::ObjectPoolKey;
    Resources::Register<PimEx::ObjectPoolData>(PimEx::ObjectPoolData::kResource, [] {
        return PimEx::ObjectPoolData(
            {{PooledBullet(), ObjectPoolKey::Bullet},
             {Shards("GlassBreak", Effects::GlassShards, Sounds::kGlassBreak), ObjectPoolKey::GlassBreak},
             {Shards("WoodBreak", Effects::WoodShards, Sounds::kWoodBreak), ObjectPoolKey::WoodBreak}});
    });
}

}  // namespace

void RegisterTemplate(const std::string& path, Recipe recipe) {
    Resources::Register<Template>(path, [path, recipe = std::move(recipe)] {
        // An object's name holds no slash, which would read as a path below it.
        std::string name = path;
        // The path "pickups/coin" gives the object name "pickups_coin"; the resource itself stays
        // under the path with its slash.
        std::ranges::replace(name, '/', '_');
        return Template(std::move(name), recipe);
    });
}

void RegisterIcon(const std::string& path, std::function<Model()> build, const IconView& view) {
    // `view` has to be captured by value: the default argument is a temporary that is gone once
    // this call returns.
    Resources::Register<Sprite>(path, [build = std::move(build), view] { return Sprite::Icon(build, view); });
}

// One recipe feeds both, so the picture follows a change to the model. For "a/b" the paths are
// "a/b/model" and "a/b/icon".
void RegisterItem(const std::string& path, const Recipe& recipe, const IconView& view) {
    RegisterTemplate(path + "/model", recipe);
    RegisterIcon(
        path + "/icon", [recipe] { return Still(recipe); }, view);
}

void RegisterAll() {
    RegisterSkins();
    RegisterWings();
    RegisterShoes();
    RegisterKeyboards();
    RegisterEggs();
    RegisterEvolutionPets();
    RegisterCompanions();
    RegisterMapPictures();
    RegisterIcons();
    RegisterPickup("pickups/coin", Coin);
    RegisterPickup("pickups/diamond", Diamond);
    RegisterPickup("pickups/cup", Cup, 0.8f);
    RegisterPickup("pickups/gold_brick", GoldBrick);
    // The same Jetpack() model hangs on a runner at its own size; here it is enlarged 1.6 times.
    RegisterPickup("pickups/jetpack", Jetpack, 1.6f);
    RegisterShardPool();
}

}  // namespace Models
