#pragma once

#include <optional>

#include "engine/core/ref.h"
#include "engine/scene/template.h"

class AnimState;
class PetModelManager;

namespace Test {

class ModelManager;
class PlayerController;

/// Chooses the player's visible body and swaps it: a skin, an evolution pet or a wardrobe character. Once there is a
/// body there always is one, since the player cannot move without it.
class PlayerBody {
public:
    explicit PlayerBody(PlayerController& player) : _player(player) {}

    ModelManager* Model() const { return _model.Get(); }
    PetModelManager* PetModel() const { return _petModel.Get(); }
    AnimState* Anim() const { return _anim.Get(); }

    /// Takes the body that the scene placed, if there is one.
    void AdoptPlacedBody();
    void InitializeSpawnModel();
    /// Shows the body that the save asks for in this mode.
    void ApplySavedChoice();
    void ChangeModel(int id);
    void ApplyEvolutionPet(int idEvoPet);

private:
    void ShowSkin(int id);
    void ShowWardrobeCharacter(int id);
    void TakeWardrobeCharacter(int id);
    void ShowStandIn();
    void Spawn(const Template& body, int id, int skinForEffects);
    void FinalizeModelSwap(ModelManager& model, AnimState* animOverride, int skinForEffects);
    void Take(ModelManager& model, AnimState* anim);

    PlayerController& _player;
    Ref<ModelManager> _model;
    Ref<PetModelManager> _petModel;
    Ref<AnimState> _anim;
    std::optional<int> _wardrobeCharacter;  ///< The one that is shown or on its way.
};

}  // namespace Test
