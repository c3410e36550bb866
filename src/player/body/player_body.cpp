/*
 * Decides which body the player wears and swaps it in. In the jump evolution room that is a pet;
 * elsewhere it is a wardrobe character if the accessory system is on, else a skin. Skins and pets
 * are built at once by Spawn, while a wardrobe character is requested from its holder and arrives
 * in a callback. Each swap ends in FinalizeModelSwap, which retires the old body and has Take
 * point the player at the new one.
 */
#include "player/body/player_body.h"

#include "accessory/as_pref.h"
#include "accessory/character_accessory.h"
#include "accessory/character_equip_system.h"
#include "data/data_manager.h"
#include "data/saves/pref.h"
#include "player/body/anim_state.h"
#include "player/body/model_manager.h"
#include "player/body/pet_model_manager.h"
#include "player/body/player_outfit.h"
#include "player/body/run_effects.h"
#include "player/jump/jump_progress.h"
#include "player/life/hit_box_controller.h"
#include "player/player_controller.h"
#include "services/backend_util.h"

namespace Test {

namespace {

bool IsWardrobeOn() { return BackendUtil::Instance().IsShowAccessorySystem(); }

template <class Catalogue>
auto* FirstOf(const Catalogue* catalogue) {
    return catalogue && catalogue->Count() > 0 ? &catalogue->Entries().front() : nullptr;
}

}  // namespace

// A body already placed on the player is only recorded, without the posing and dressing of a swap.
void PlayerBody::AdoptPlacedBody() {
    if (ModelManager* placed = _player.settings.modelManager.Get()) Take(*placed, nullptr);
}

void PlayerBody::InitializeSpawnModel() {
    if (!IsWardrobeOn()) ApplySavedChoice();
}

void PlayerBody::ApplySavedChoice() {
    if (PlayerController::IsJumpEvolutionRoomMode()) {
        ApplyEvolutionPet(Pref::IDModel_EvoPet());
        // ApplyEvolutionPet returns early when the saved pet is already worn, so the head and
        // shoes are applied here as well.
        _player.Outfit().ApplyHeadAndLegs();
    } else if (!IsWardrobeOn()) {
        ShowSkin(Pref::IDModel());
    } else if (const int saved = AccessorySystem::ASPref::Character(); saved != _wardrobeCharacter) {
        ShowWardrobeCharacter(saved);
    }
}

void PlayerBody::ChangeModel(int id) {
    if (PlayerController::IsJumpEvolutionRoomMode()) {
        _player.Outfit().SetHead(id);
    } else if (IsWardrobeOn()) {
        ShowWardrobeCharacter(id);
    } else {
        ShowSkin(id);
    }
}

void PlayerBody::ShowSkin(int id) {
    // Compared with the saved id, not with the body's own: once there is a body, the saved skin is
    // not built again.
    if (_model && id == Pref::IDModel()) return;
    const ModelSO* skins = DataManager::Instance().Model();
    const ModelAsset* skin = skins ? skins->GetModelAssetById(id) : nullptr;
    if (!skin) {
        Log::Error("ModelAsset missing for id {}", id);
        // An unknown id leaves the present body on. Only a player with no body falls back to the
        // first skin, whose id is then the one saved.
        if (_model) return;
        skin = FirstOf(skins);
        if (!skin) return;
    }
    Pref::SetIDModel(skin->id);
    Spawn(skin->model.Load(), skin->id, skin->id);
}

void PlayerBody::ApplyEvolutionPet(int idEvoPet) {
    if (idEvoPet < 0) idEvoPet = Pref::IDModel_EvoPet();
    // A pet only moves up: with pet 3 saved and a body present, asking for 2 or 3 does nothing,
    // and asking for 4 swaps.
    if (_model && Pref::IDModel_EvoPet() >= idEvoPet) return;
    const EvoPetSO* pets = DataManager::Instance().EvoPet();
    const EvoPetAsset* pet = pets ? pets->GetEvoPetAssetById(idEvoPet) : nullptr;
    if (!pet) {
        Log::Error("EvoPetAsset missing for id {}", idEvoPet);
        if (_model) return;
        pet = FirstOf(pets);
        if (!pet) return;
    }
    Pref::SetIDModel_EvoPet(pet->id);
    Pref::RegisterJumpEvoPetProgressUnlock(pet->id);
    // The pet's id belongs to another catalogue, so the effects go by the saved skin instead.
    Spawn(pet->model.Load(), pet->id, Pref::IDModel());
    if (!PlayerController::IsJumpEvolutionRoomMode()) return;
    _player.Jumps().FitToData();
    _player.Outfit().ApplyHeadAndLegs();
}

void PlayerBody::ShowWardrobeCharacter(int id) {
    CharacterAccessory* holder = _player.settings.characterAccessory.Get();
    // The holder takes its character away before the next has loaded, and the load may fail.
    if (!_model || _wardrobeCharacter) ShowStandIn();
    if (!holder) return;

    // Set before the request, so that ApplySavedChoice does not ask for the same character again
    // while it loads. A failed load clears it, which lets the id be tried again.
    _wardrobeCharacter = id;
    const auto onLoaded = _player.Bind([this, id](bool appeared) {
        if (appeared) {
            TakeWardrobeCharacter(id);
        } else {
            _wardrobeCharacter.reset();
        }
    });
    if (!holder->SpawnCharacter(id, onLoaded)) _wardrobeCharacter.reset();
}

void PlayerBody::TakeWardrobeCharacter(int id) {
    CharacterAccessory& holder = *_player.settings.characterAccessory;
    AccessorySystem::CharacterEquipSystem* equips = holder.CharacterEquipSystem();
    ModelManager* model = equips ? equips->Object().GetInChildren<ModelManager>() : nullptr;
    AnimState* anim = equips ? equips->Object().GetInChildren<AnimState>() : nullptr;
    // Checked before anything is swapped, because the player needs both parts to control a body.
    if (!model || !anim) {
        Log::Warning("Wardrobe character {} cannot be played; keeping the present body.", id);
        holder.ClearCharacter();
        return;
    }
    equips->UnEquipAllItems();
    equips->InitEquipItem();
    FinalizeModelSwap(*model, anim, id);
}

void PlayerBody::ShowStandIn() {
    if (const ModelAsset* skin = FirstOf(DataManager::Instance().Model())) {
        Spawn(skin->model.Load(), skin->id, skin->id);
    }
}

// The body is made inactive and is switched on in FinalizeModelSwap, once it has its id and pose
// and the old body is off.
void PlayerBody::Spawn(const Template& body, int id, int skinForEffects) {
    SceneObject& object =
        Instantiate(body, &_player.ModelParentObject(), [](SceneObject& made) { made.SetActive(false); });
    ModelManager& model = object.Require<ModelManager>();
    model.SetId(id);
    FinalizeModelSwap(model, nullptr, skinForEffects);
}

void PlayerBody::FinalizeModelSwap(ModelManager& model, AnimState* animOverride, int skinForEffects) {
    SceneObject& object = model.Object();
    object.SetParent(&_player.ModelParentObject(), Keep::LocalPose);
    // This pose holds for a first body only. A later one takes over the local position and
    // rotation of the body it replaces.
    object.SetLocalPosition(Vec3(0)).SetLocalEuler(Vec3(0));
    // Read before Take overwrites it, so that the new body can carry on in the old one's state.
    const AnimState* oldAnim = Anim();
    if (_model) {
        SceneObject& old = _model->Object();
        object.SetLocalPosition(old.LocalPosition()).SetLocalRotation(old.LocalRotation());
        _player.Outfit().ForgetWing();
        old.SetActive(false).Destroy();
    }

    object.SetActive(true);
    Take(model, animOverride);
    // A new AnimState starts at Idle: an old state of Jump sets the Jump trigger, while an old
    // Idle sets none.
    if (oldAnim && _anim) _anim->TriggerState(oldAnim->State());
    // Needs the parent set above, through which it finds the player. A ModelManager hides its
    // jetpack when created, so a swap in mid-flight has to show it again.
    model.LoadEquip();
    if (HitBoxController* hitBox = _player.HitBox()) hitBox->LoadModel();
    _player.Outfit().DressNewBody(skinForEffects);
    _player.RunFx().Sync();
}

// An AnimState handed in wins over the one found in the body. The player's states are given the
// result on every swap, or they would go on driving the old body.
void PlayerBody::Take(ModelManager& model, AnimState* anim) {
    _model = model;
    _petModel = model.Object().Get<PetModelManager>();
    _anim = anim ? anim : model.Object().GetInChildren<AnimState>();
    _player.States().SetAnim(Anim());
}

}  // namespace Test
