/*
 * Attaches a wing, skin effects and companion pets around the player's body, using the ids saved
 * in Pref and the assets in DataManager. Wing changes are saved first and then read back by
 * LoadWing, which skips the work when that wing is already on. DressNewBody needs the new model in
 * place, and the old body's wing cleared or forgotten beforehand, or LoadWing would take the old
 * wing for the current one.
 */
#include "player/body/player_outfit.h"

#include "data/data_manager.h"
#include "data/item_events.h"
#include "data/saves/pref.h"
#include "player/body/model_manager.h"
#include "player/body/mounts.h"
#include "player/body/pet_model_manager.h"
#include "player/body/run_effects.h"
#include "player/player_controller.h"

namespace Test {

namespace {

constexpr Vec3 kSkinEffectPlace{0, 1, 0};

}  // namespace

void PlayerOutfit::DressNewBody(int skinForEffects) {
    const DataManager* data = DataManager::Current();
    const ModelAsset* skin = data && data->Model() ? data->Model()->GetModelAssetById(skinForEffects) : nullptr;
    const Template effect = skin ? skin->vfx.Load() : Template();
    const Template trail = skin ? skin->trail.Load() : Template();
    // The default run effects stay only if the skin brings neither an effect nor a trail. This
    // sets the flag alone; RunEffects::Sync acts on it.
    _player.RunFx().SetUseDefault(!effect && !trail);

    if (!PlayerController::IsJumpEvolutionRoomMode()) {
        RemoveSkinEffects();
        SceneObject& body = _player.Model()->Object();
        if (effect) _skinEffect = Mounts::Attach(effect, body).SetLocalPosition(kSkinEffectPlace);
        if (trail) _skinTrail = Mounts::Attach(trail, body);
    }
    LoadWing();
}

void PlayerOutfit::ChangeWing(int id) {
    // Without a wing in place the same id still goes through, so a wing that was not spawned
    // before gets another try.
    if (_player.Model() && id == Pref::IDWing() && _wing) return;
    Pref::SetIDWing(id);
    LoadWing();
}

void PlayerOutfit::LoadWing() {
    const int id = Pref::IDWing();
    if (id == _lastWingId && _wing) return;
    // Must come before the assignment below, because clearing also resets _lastWingId.
    ClearWing();
    _lastWingId = id;
    const DataManager* data = DataManager::Current();
    // A negative id means no wing. The old one is already gone by now, so returning here leaves
    // the body bare.
    if (id < 0 || !_player.Model() || !data || !data->Wing()) return;
    if (const WingAsset* wing = data->Wing()->GetWingAssetById(id)) {
        _wing = _player.Model()->SpawnWingAtPointWing(wing->model.Load());
    }
}

void PlayerOutfit::ClearWing() {
    if (ModelManager* model = _player.Model()) model->ClearSpawnedWing();
    ForgetWing();
}

void PlayerOutfit::ForgetWing() {
    _wing = nullptr;
    _lastWingId.reset();
}

void PlayerOutfit::SetHead(int id) {
    Pref::SetIDModel(id);
    if (PlayerController::IsJumpEvolutionRoomMode()) ApplyHeadAndLegs();
}

void PlayerOutfit::SetLegs(int id) {
    Pref::SetIDModel_JumpEvoLegs(id);
    if (PlayerController::IsJumpEvolutionRoomMode()) ApplyHeadAndLegs();
}

void PlayerOutfit::ApplyHeadAndLegs() {
    PetModelManager* pet = _player.PetModel();
    // With no pet there is nothing to dress, and listeners are not told of a change.
    if (!pet) return;
    pet->ApplyHeadAndLegs(Pref::IDModel(), Pref::IDModel_JumpEvoLegs());
    JumpEvolutionAttachEvents::RaiseHeadOrLegsChanged();
}

void PlayerOutfit::RefreshCompanionPets() {
    RemoveCompanionPets();
    DataManager* data = DataManager::Current();
    const auto& scene = _player.settings;
    // The old pets are removed before this check, so without data or a mount point none are left.
    if (!data || !scene.pointPet) return;

    const auto pets = data->OwnedPets().GetEquippedPetAssets();
    // Centres the row on the mount: three pets give a middle of 1 and offsets of -1, 0 and 1
    // spacings, two give -0.5 and 0.5. The cast comes before the subtraction, so an empty list
    // cannot wrap around.
    const float middle = (static_cast<float>(pets.size()) - 1) / 2;
    for (std::size_t i = 0; i < pets.size(); ++i) {
        const Template model = pets[i]->petPrefab.Load();
        // A pet without a model leaves a gap, since the places follow the index.
        if (!model) continue;
        const Vec3 inRow = kRight * (static_cast<float>(i) - middle) * scene.companionPetSpacing;
        _companionPets.emplace_back(Instantiate(model, scene.pointPet.Get(), [&](SceneObject& pet) {
            // The template's own offset shrinks or grows with the pet, while the spacing of the
            // row does not.
            pet.SetLocalPosition(pet.LocalPosition() * scene.companionPetScale + inRow).SetLocalEuler(Vec3(0));
            pet.SetLocalScale(pet.LocalScale() * scene.companionPetScale);
        }));
    }
}

void PlayerOutfit::RemoveAll() {
    RemoveCompanionPets();
    RemoveSkinEffects();
    ClearWing();
}

void PlayerOutfit::RemoveCompanionPets() {
    for (Ref<SceneObject>& pet : _companionPets) Mounts::Remove(pet);
    _companionPets.clear();
}

void PlayerOutfit::RemoveSkinEffects() {
    Mounts::Remove(_skinEffect);
    Mounts::Remove(_skinTrail);
}

}  // namespace Test
