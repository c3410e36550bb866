/*
 * Dresses a pet's body in a skin's head and a pair of shoes, given by id or picked at random from
 * the catalogues. Either way ApplyHeadAndLegs removes what was mounted before and spawns the new
 * parts. The left and right shoe of a pair are read from a sample built once per template and
 * remembered for the run.
 */
#include "player/body/pet_model_manager.h"

#include "data/data_manager.h"
#include "player/body/mounts.h"
#include "player/body/shoe_model.h"

namespace {

/// By the pair's template. Finding them takes building a pair, and every bot asks about every shoe as it appears.
struct KnownSingleShoes : std::vector<std::pair<Template, ShoeModel::Settings>> {};

ShoeModel::Settings SingleShoesOf(const ShoeData& shoe) {
    const Template pair = shoe.model.Load();
    if (!pair) return {};
    auto& known = RunState<KnownSingleShoes>();
    for (const auto& [knownPair, singles] : known) {
        if (knownPair == pair) return singles;
    }
    // The sample serves only to read its ShoeModel, so it is made inactive and has no parent.
    SceneObject& sample = Instantiate(pair, nullptr, [](SceneObject& made) { made.SetActive(false); });
    sample.Destroy();
    const auto* model = sample.Get<ShoeModel>();
    // A pair without a ShoeModel is remembered too, with empty settings, so that it is not built
    // again at each question.
    return known.emplace_back(pair, model ? model->settings : ShoeModel::Settings{}).second;
}

}  // namespace

void PetModelManager::OnEnable() {
    if (settings.randomHeadShoeOnEnable) ApplyRandomHeadAndLegs();
}

void PetModelManager::ApplyHeadAndLegs(int headModelId, int legsShoeId) {
    // The remembered ids start empty, which equals no number, so the first call goes through
    // whatever the ids are.
    if (headModelId == _lastHeadId && legsShoeId == _lastLegsId) return;
    _lastHeadId = headModelId;
    _lastLegsId = legsShoeId;
    // A change of either id replaces both the head and the shoes.
    RemoveSpawned();
    if (!DataManager::Current()) return;
    SpawnHead(headModelId);
    SpawnLegs(legsShoeId);
}

void PetModelManager::ApplyRandomHeadAndLegs() {
    const DataManager* data = DataManager::Current();
    if (!data || !data->Model() || !data->Shoe()) return;
    std::vector<int> heads;
    for (const ModelAsset& skin : data->Model()->Entries()) {
        if (skin.headModel) heads.push_back(skin.id);
    }
    std::vector<int> shoes;
    for (const ShoeData& shoe : data->Shoe()->Entries()) {
        const auto [left, right] = SingleShoesOf(shoe);
        // Pairs that lack a shoe are left out, so that the pick cannot leave the feet on one side
        // bare.
        if (left && right) shoes.push_back(shoe.id);
    }
    if (heads.empty() || shoes.empty()) return;
    // Drawn in a statement of its own, since C++ leaves the order of arguments open and the two
    // draws could otherwise change places.
    const int head = Random().Pick(heads);
    ApplyHeadAndLegs(head, Random().Pick(shoes));
}

void PetModelManager::SpawnHead(int id) {
    const ModelSO* skins = DataManager::Instance().Model();
    const ModelAsset* skin = skins ? skins->GetModelAssetById(id) : nullptr;
    if (skin && skin->headModel && settings.pointHead) {
        _headInstance = Mounts::Attach(skin->headModel.Load(), *settings.pointHead);
    }
}

void PetModelManager::SpawnLegs(int id) {
    const ShoeSO* shoes = DataManager::Instance().Shoe();
    const ShoeData* pair = shoes ? shoes->TryGetShoeData(id) : nullptr;
    if (!pair) return;
    const auto putOn = [this](const Template& shoe, const std::vector<Ref<SceneObject>>& feet) {
        for (const Ref<SceneObject>& foot : feet) {
            // Each foot gets its own instance: a pet with two left and two right feet ends up with
            // four entries. Unset feet are passed over.
            if (shoe && foot) _legInstances.emplace_back(Mounts::Attach(shoe, *foot));
        }
    };
    const auto [left, right] = SingleShoesOf(*pair);
    putOn(left, settings.pointLegsLeft);
    putOn(right, settings.pointLegsRight);
}

void PetModelManager::RemoveSpawned() {
    Mounts::Remove(_headInstance);
    for (Ref<SceneObject>& shoe : _legInstances) Mounts::Remove(shoe);
    _legInstances.clear();
}
