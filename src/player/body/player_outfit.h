#pragma once

#include <optional>
#include <vector>

#include "engine/core/ref.h"

class SceneObject;

namespace Test {

class PlayerController;

/// What goes on and around the body: the wing, a skin's effect and trail, a pet's head and shoes, and the companions.
class PlayerOutfit {
public:
    explicit PlayerOutfit(PlayerController& player) : _player(player) {}

    /// Gives a fresh body that skin's effect and trail, and the saved wing.
    void DressNewBody(int skinForEffects);

    void ChangeWing(int id);
    void LoadWing();
    void ClearWing();
    /// For a wing that goes away with its body.
    void ForgetWing();

    void SetHead(int id);
    void SetLegs(int id);
    void ApplyHeadAndLegs();

    void RefreshCompanionPets();
    void RemoveAll();

private:
    void RemoveCompanionPets();
    void RemoveSkinEffects();

    PlayerController& _player;
    Ref<SceneObject> _wing;
    std::optional<int> _lastWingId;
    Ref<SceneObject> _skinEffect;
    Ref<SceneObject> _skinTrail;
    std::vector<Ref<SceneObject>> _companionPets;
};

}  // namespace Test
