/*
 * Prepares one template for each catalogue skin at creation, and hands out display copies of them
 * through the shared object pool. A lookup works only after OnCreate has filled the list, and goes
 * by name.
 */
#include "flow/triggers/trigger_model_manager.h"

#include <algorithm>
#include <stdexcept>

#include "data/catalogues/model_so.h"
#include "framework/pools/pool_objects.h"
#include "player/body/model_manager.h"

using QorExtension::Common::PoolObjects;
using QorExtension::Common::RecylableObject;

namespace {

// Templates and lookups both take their names from here: skin 7 is stored, and found, as
// "Model_7".
std::string ModelName(int id) { return fmt::format("Model_{}", id); }

}  // namespace

void TriggerModelManager::OnCreate() {
    SceneSingleton::OnCreate();
    for (const ModelAsset& skin : settings.modelSO->Entries()) {
        _listModels.emplace_back(ModelName(skin.id), [body = skin.model.Load()](SceneObject& object) {
            body.Fill(object);
            auto& model = object.Require<Test::ModelManager>();
            // The parts are hidden through the manager, so this has to come before the manager is
            // destroyed.
            model.HideAll();
            model.DestroyComponent();
            object.Add<RecylableObject>();
        });
    }
}

SceneObject& TriggerModelManager::GetModel(int id) {
    const auto found = std::ranges::find(_listModels, ModelName(id), &Template::Name);
    if (found == _listModels.end()) throw std::out_of_range(fmt::format("No display model for skin {}.", id));
    // Where the manager stands, as the model would if it were kept in place under it.
    return PoolObjects::Instance().SpawnObject(*found, Object().Position(), Object().Rotation())->Object();
}
